// The profile-file reader and writer on any bytes. Input: the file text, a section,
// a key, a value, a second section and a choice of write. Properties: reading never
// fails; a stored value reads back; deleting a key or a section leaves every other
// key's value alone; a second identical write changes nothing.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/profile_text.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// What the reader gives back for a stored value: trimmed, one pair of quotes off.
std::string ReadForm(std::string_view v) {
  v = Trimmed(v);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  return std::string(v);
}

// Names the file format can hold as written: no blank at either end, and nothing
// that would make the line mean something else.
bool SectionExpressible(std::string_view s) {
  return ProfileTextStorable(s) && Trimmed(s) == s && s.find(']') == std::string_view::npos;
}
bool KeyExpressible(std::string_view k) {
  return ProfileTextStorable(k) && Trimmed(k) == k && k.find('=') == std::string_view::npos &&
         (k.empty() || (k.front() != ';' && k.front() != '#' && k.front() != '['));
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// Every (section, key) worth probing: the keys listed in the two sections.
using Probe = std::pair<std::string, std::string>;
std::vector<Probe> Probes(std::string_view text, const std::vector<std::string>& sections) {
  std::vector<Probe> probes;
  for (const std::string& section : sections) {
    for (const std::string& entry : ProfileSectionEntries(text, section)) {
      std::string_view line = entry;
      size_t eq = line.find('=');
      if (eq == std::string_view::npos) std::abort();  // listed entries hold "="
      probes.emplace_back(section, std::string(Trimmed(line.substr(0, eq))));
    }
  }
  return probes;
}

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const int op = in.ConsumeIntegralInRange<int>(0, 2);
  const std::string section = in.ConsumeRandomLengthString(40);
  const std::string key = in.ConsumeRandomLengthString(40);
  const std::string value = in.ConsumeRandomLengthString(80);
  const std::string other = in.ConsumeRandomLengthString(40);
  const std::string text = in.ConsumeRemainingBytesAsString();

  // Reading any bytes gives an answer and never fails.
  (void)ProfileFindValue(text, section, key);
  const std::vector<std::string> sections{section, other};
  const std::vector<Probe> probes = Probes(text, sections);
  std::vector<std::optional<std::string>> before;
  for (const Probe& p : probes) before.push_back(ProfileFindValue(text, p.first, p.second));
  Check(ProfileCutToBuffer(value, 8).size() <= 7);

  if (!SectionExpressible(section)) return 0;
  if (op != 2 && !KeyExpressible(key)) return 0;

  std::string after;
  if (op == 0) {  // set the key
    if (!ProfileTextStorable(value)) return 0;  // the caller refuses it
    after = ProfileApplyWrite(text, section, key, value);
    Check(ProfileFindValue(after, section, key) == ReadForm(value));
    Check(ProfileApplyWrite(after, section, key, value) == after);
  } else if (op == 1) {  // delete the key
    after = ProfileApplyWrite(text, section, key, std::nullopt);
    Check(!ProfileFindValue(after, section, key));
  } else {  // delete the section
    after = ProfileApplyWrite(text, section, std::nullopt, std::nullopt);
    Check(ProfileSectionEntries(after, section).empty());
  }

  // Every other key keeps its value.
  for (size_t i = 0; i < probes.size(); ++i) {
    const Probe& p = probes[i];
    if (SameName(p.first, section) && (op == 2 || SameName(p.second, key))) continue;
    Check(ProfileFindValue(after, p.first, p.second) == before[i]);
  }
  return 0;
}
