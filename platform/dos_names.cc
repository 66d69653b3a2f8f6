// Short names: DOS case tables and 8.3 rules, plus the hashed names of host entries
// that have no 8.3 form of their own.
#include "platform/dos_names.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/dos.h"
#include "platform/machine.h"
#include "platform/windows.h"

namespace {

// Starts from identity and upper-cases the ASCII letters. The pairs below then override single
// code page 437 bytes, and every other byte maps to itself.
std::array<unsigned char, 256> MakeUpperTable() {
  std::array<unsigned char, 256> table{};
  for (int i = 0; i < 256; ++i) table[i] = static_cast<unsigned char>(i);
  for (int c = 'a'; c <= 'z'; ++c) table[c] = static_cast<unsigned char>(c - 'a' + 'A');
  // Code page 437 letters: those with a capital of their own map to it, the others
  // to the plain capital, as the DOS country table does.
  const unsigned char pairs[][2] = {
      {0x81, 0x9A}, {0x82, 0x90}, {0x83, 'A'},  {0x84, 0x8E}, {0x85, 'A'},  {0x86, 0x8F},
      {0x87, 0x80}, {0x88, 'E'},  {0x89, 'E'},  {0x8A, 'E'},  {0x8B, 'I'},  {0x8C, 'I'},
      {0x8D, 'I'},  {0x91, 0x92}, {0x93, 'O'},  {0x94, 0x99}, {0x95, 'O'},  {0x96, 'U'},
      {0x97, 'U'},  {0x98, 'Y'},  {0xA0, 'A'},  {0xA1, 'I'},  {0xA2, 'O'},  {0xA3, 'U'},
      {0xA4, 0xA5}, {0xA6, 'A'},  {0xA7, 'O'}};
  for (const auto& p : pairs) table[p[0]] = p[1];
  return table;
}

// Maps back only the eight capitals that have a small letter of their own. An accented letter
// upper-cased to a plain capital lowers to the plain letter, so upper then lower does not restore
// it: 0x83 goes to 'A', then to 'a'.
std::array<unsigned char, 256> MakeLowerTable() {
  std::array<unsigned char, 256> table{};
  for (int i = 0; i < 256; ++i) table[i] = static_cast<unsigned char>(i);
  for (int c = 'A'; c <= 'Z'; ++c) table[c] = static_cast<unsigned char>(c - 'A' + 'a');
  const unsigned char pairs[][2] = {{0x80, 0x87}, {0x8E, 0x84}, {0x8F, 0x86}, {0x90, 0x82},
                                    {0x92, 0x91}, {0x99, 0x94}, {0x9A, 0x81}, {0xA5, 0xA4}};
  for (const auto& p : pairs) table[p[0]] = p[1];
  return table;
}

// Built once at static initialisation; the case functions below are plain lookups into these
// tables.
const std::array<unsigned char, 256> kUpper = MakeUpperTable();
const std::array<unsigned char, 256> kLower = MakeLowerTable();

constexpr std::string_view kShortNamePunctuation = "!#$%&'()-@^_`{}~";
// Wider than HasRefusedChar: it adds + , ; = [ ] and blank, which an existing host name may hold
// but a new DOS name may not.
constexpr std::string_view kRefusedInNewNames = "\"*+,/:;<=>?[\\]| ";
// 36 digits, one per base-36 value of the hash.
constexpr std::string_view kHashDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// FNV-1a over the exact host name, so names differing only in case hash apart.
uint32_t NameHash(std::string_view text, int variant) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 16777619u;
  }
  // Variant 0 is the plain hash. Each further variant adds one more mixing round, so variant n
  // extends the rounds of variant n-1.
  for (int i = 0; i < variant; ++i) {
    hash ^= 0x9E3779B9u + static_cast<uint32_t>(i);
    hash *= 16777619u;
    hash ^= hash >> 15;
  }
  return hash;
}

// Up to `max` characters of `part` usable in a short name; others become '_'.
std::string ShortPart(std::string_view oem_part, size_t max) {
  // Blanks and dots are dropped without counting toward max. Each kept byte is upper-cased and
  // becomes '_' unless it is an 8.3 character; "my file" with max 4 gives "MYFI".
  std::string out;
  for (unsigned char c : oem_part) {
    if (out.size() == max) break;
    if (c == ' ' || c == '.') continue;
    unsigned char upper = DosUpperChar(c);
    out.push_back(IsShortNameChar(upper) ? static_cast<char>(upper) : '_');
  }
  return out;
}

}  // namespace

unsigned char DosUpperChar(unsigned char c) { return kUpper[c]; }
unsigned char DosLowerChar(unsigned char c) { return kLower[c]; }

std::string DosUpper(std::string_view oem) {
  std::string out(oem);
  for (char& c : out) c = static_cast<char>(kUpper[static_cast<unsigned char>(c)]);
  return out;
}

std::string DosLower(std::string_view oem) {
  std::string out(oem);
  for (char& c : out) c = static_cast<char>(kLower[static_cast<unsigned char>(c)]);
  return out;
}

bool IsShortNameChar(unsigned char c) {
  // Every byte from 0x80 up is accepted. Lower-case ASCII fails, so callers upper-case first.
  if (c >= 0x80) return true;
  if (c >= 'A' && c <= 'Z') return true;
  if (c >= '0' && c <= '9') return true;
  return kShortNamePunctuation.find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsValidShortName(std::string_view name) {
  size_t dot = name.find('.');
  std::string_view base = name.substr(0, dot);
  // A second dot lands in ext and fails the character test. "NAME." fails for its empty extension,
  // ".TXT" for its empty base.
  std::string_view ext = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
  if (dot != std::string_view::npos && ext.empty()) return false;
  for (unsigned char c : base) {
    if (!IsShortNameChar(c)) return false;
  }
  for (unsigned char c : ext) {
    if (!IsShortNameChar(c)) return false;
  }
  return true;
}

bool HasRefusedChar(std::string_view oem) {
  for (unsigned char c : oem) {
    // Narrower than the new-name set: control bytes, wildcards and separators only.
    if (c < 0x20) return true;
    switch (c) {
      case '"': case '*': case '?': case '<': case '>': case '|': case ':': case '\\':
      case '/':
        return true;
      default:
        break;
    }
  }
  return false;
}

bool HasWildcard(std::string_view oem) {
  return oem.find_first_of("*?") != std::string_view::npos;
}

std::string MangledName(std::string_view host_name, bool program, int variant, int hash_width) {
  // The base length is 7 - hash_width, so base, '~' and digits always make 8 characters: width 3
  // keeps 4 base characters, width 6 keeps 1.
  hash_width = std::clamp(hash_width, 3, kMaxHashWidth);
  std::string oem = Utf8ToOem(host_name);
  // A leading dot (a hidden host file) is not the start of an extension.
  size_t first = oem.find_first_not_of('.');
  if (first == std::string::npos) first = 0;
  // The last dot starts the extension: "archive.tar.gz" gives the base "ARCH" (ShortPart drops the
  // inner dot) and the extension "GZ".
  size_t dot = oem.rfind('.');
  // A dot among the leading dots is ignored, so ".bashrc" has no extension and gives the base
  // "BASH".
  if (dot != std::string::npos && dot < first) dot = std::string::npos;
  std::string base = ShortPart(std::string_view(oem).substr(first, dot == std::string::npos
                                                                        ? std::string::npos
                                                                        : dot - first),
                               static_cast<size_t>(7 - hash_width));
  // A name of only dots or blanks leaves nothing usable, so "_" keeps the base non-empty.
  if (base.empty()) base = "_";
  std::string ext = program ? "EXE"
                    : dot == std::string::npos ? std::string()
                                               : ShortPart(std::string_view(oem).substr(dot + 1), 3);
  // The hash is taken over the UTF-8 host bytes, not over the OEM form.
  uint32_t hash = NameHash(host_name, variant);
  std::string name = base + "~";
  // One 32-bit hash holds six base-36 digits (36^6 < 2^32); a wider name only adds
  // digits after the three every name has.
  for (int i = 0; i < hash_width; ++i) {
    // The least significant base-36 digit comes first.
    name.push_back(kHashDigits[hash % kHashDigits.size()]);
    hash /= static_cast<uint32_t>(kHashDigits.size());
  }
  if (!ext.empty()) name += "." + ext;
  return name;
}

bool HasNaturalShortName(std::string_view host_name, bool program) {
  std::string upper = DosUpper(Utf8ToOem(host_name));
  // A host "con" or "nul.txt" would be a device to DOS: it gets a hashed name, so
  // that wildcards reach the file and never the device.
  return IsValidShortName(upper) && (!program || upper.size() <= 8) && !DosIsDeviceName(upper);
}

std::string ShortNameFor(std::string_view host_name, bool program, int variant) {
  // Only variant 0 may keep the natural name. Every later variant is hashed at the default width.
  if (variant == 0 && HasNaturalShortName(host_name, program)) {
    std::string upper = DosUpper(Utf8ToOem(host_name));
    return program ? upper + ".EXE" : upper;
  }
  return MangledName(host_name, program, variant);
}

// Example: "LongFileName.text" becomes "LONGFILE.TEX". ".TXT", "A.B.C" and names with refused
// characters give kDosInvalidName.
DosResult NewShortName(std::string_view oem_name, std::string& short_name) {
  if (oem_name.empty() || oem_name == "." || oem_name == "..") return kDosInvalidName;
  for (unsigned char c : oem_name) {
    if (c < 0x20 || kRefusedInNewNames.find(static_cast<char>(c)) != std::string_view::npos) {
      return kDosInvalidName;
    }
  }
  size_t dot = oem_name.find('.');
  std::string_view base = oem_name.substr(0, dot);
  std::string_view ext =
      dot == std::string_view::npos ? std::string_view() : oem_name.substr(dot + 1);
  if (ext.find('.') != std::string_view::npos || base.empty()) return kDosInvalidName;
  std::string name = DosUpper(base.substr(0, 8));
  if (!ext.empty()) name += "." + DosUpper(ext.substr(0, 3));
  // Catches any byte left outside the 8.3 set after upper-casing.
  if (!IsValidShortName(name)) return kDosInvalidName;
  short_name = name;
  return kDosOk;
}

std::string HostNameForNew(std::string_view short_name) {
  // Lower-cased with the DOS table when the machine asks for lower-case names, then converted to
  // UTF-8.
  return OemToUtf8(Machine().lower_case_names ? DosLower(short_name) : std::string(short_name));
}
