#include "platform/profile_text.h"

#include <algorithm>

namespace {

enum class LineKind { kOther, kSection, kEntry };

// One line of the text: the body without its line ending, the ending as it was
// ("\r\n", "\n" or "" for a last line without one), and what the line means.
struct ProfileLine {
  std::string_view body;
  std::string_view ending;
  LineKind kind = LineKind::kOther;
  std::string_view name;   // section name or entry key, trimmed
  std::string_view value;  // entry value, trimmed
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

ProfileLine Classify(std::string_view body, std::string_view ending, bool first) {
  ProfileLine line;
  line.body = body;
  line.ending = ending;
  std::string_view s = body;
  // An editor may have put a UTF-8 byte-order mark before the first line.
  if (first && s.substr(0, 3) == "\xEF\xBB\xBF") s.remove_prefix(3);
  s = TrimBlanks(s);
  if (s.empty() || s.front() == ';' || s.front() == '#') return line;
  if (s.front() == '[') {
    size_t close = s.find(']');
    if (close != std::string_view::npos) {
      line.kind = LineKind::kSection;
      line.name = TrimBlanks(s.substr(1, close - 1));
    }
    return line;
  }
  size_t eq = s.find('=');
  if (eq == std::string_view::npos) return line;
  line.kind = LineKind::kEntry;
  line.name = TrimBlanks(s.substr(0, eq));
  line.value = TrimBlanks(s.substr(eq + 1));
  return line;
}

std::vector<ProfileLine> SplitLines(std::string_view text) {
  std::vector<ProfileLine> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) {
      lines.push_back(Classify(text.substr(pos), {}, lines.empty()));
      break;
    }
    size_t body_end = (nl > pos && text[nl - 1] == '\r') ? nl - 1 : nl;
    lines.push_back(Classify(text.substr(pos, body_end - pos),
                             text.substr(body_end, nl + 1 - body_end), lines.empty()));
    pos = nl + 1;
  }
  return lines;
}

// Marks, for each line, whether it lies inside a section named `section` (the header
// line included).
std::vector<bool> LinesInSection(const std::vector<ProfileLine>& lines,
                                 std::string_view section) {
  std::vector<bool> inside(lines.size(), false);
  bool current = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].kind == LineKind::kSection) current = SameName(lines[i].name, section);
    inside[i] = current;
  }
  return inside;
}

std::string_view StripQuotes(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

// The output being built: lines with their endings; a line without an ending gets
// one when another line follows it.
struct LineWriter {
  std::string eol;
  std::vector<std::pair<std::string, std::string>> lines;

  void Keep(const ProfileLine& line) {
    lines.emplace_back(std::string(line.body), std::string(line.ending));
  }
  void Add(std::string body) { lines.emplace_back(std::move(body), eol); }
  std::string Join() const {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
      out += lines[i].first;
      if (!lines[i].second.empty()) out += lines[i].second;
      else if (i + 1 < lines.size()) out += eol;
    }
    return out;
  }
};

std::string EntryText(std::string_view key, std::string_view value) {
  std::string s(key);
  s += '=';
  s += value;
  return s;
}

}  // namespace

std::optional<std::string> ProfileFindValue(std::string_view text, std::string_view section,
                                            std::string_view key) {
  std::vector<ProfileLine> lines = SplitLines(text);
  std::vector<bool> inside = LinesInSection(lines, section);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (inside[i] && lines[i].kind == LineKind::kEntry && SameName(lines[i].name, key))
      return std::string(StripQuotes(lines[i].value));
  }
  return std::nullopt;
}

std::vector<std::string> ProfileSectionEntries(std::string_view text,
                                               std::string_view section) {
  std::vector<ProfileLine> lines = SplitLines(text);
  std::vector<bool> inside = LinesInSection(lines, section);
  std::vector<std::string> entries;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (inside[i] && lines[i].kind == LineKind::kEntry) {
      std::string_view body = lines[i].body;
      while (!body.empty() && body.back() == '\r') body.remove_suffix(1);
      entries.emplace_back(body);
    }
  }
  return entries;
}

bool ProfileTextStorable(std::string_view text) {
  return text.find_first_of("\r\n") == std::string_view::npos;
}

std::string ProfileApplyWrite(std::string_view text, std::string_view section,
                              std::optional<std::string_view> key,
                              std::optional<std::string_view> value) {
  std::vector<ProfileLine> lines = SplitLines(text);
  std::vector<bool> inside = LinesInSection(lines, section);
  LineWriter out;
  out.eol = (!lines.empty() && lines.front().ending == "\r\n") ? "\r\n" : "\n";

  if (!key) {  // delete every section of that name
    for (size_t i = 0; i < lines.size(); ++i)
      if (!inside[i]) out.Keep(lines[i]);
    return out.Join();
  }
  if (!value) {  // delete every entry of the key in those sections
    for (size_t i = 0; i < lines.size(); ++i) {
      bool match = inside[i] && lines[i].kind == LineKind::kEntry && SameName(lines[i].name, *key);
      if (!match) out.Keep(lines[i]);
    }
    return out.Join();
  }

  // Set: replace the first entry of the key, else add it after the last non-blank
  // line of the first section of that name, else add the section at the end.
  size_t replace_at = lines.size();
  size_t insert_after = lines.size();
  bool seen_section = false;
  for (size_t i = 0; i < lines.size() && replace_at == lines.size(); ++i) {
    if (!inside[i]) {
      if (seen_section) break;  // past the first section of that name
      continue;
    }
    seen_section = true;
    if (lines[i].kind == LineKind::kEntry && SameName(lines[i].name, *key)) replace_at = i;
    if (!TrimBlanks(lines[i].body).empty()) insert_after = i;
  }
  if (replace_at == lines.size()) {  // the key may live in a later duplicate section
    for (size_t i = 0; i < lines.size(); ++i) {
      if (inside[i] && lines[i].kind == LineKind::kEntry && SameName(lines[i].name, *key)) {
        replace_at = i;
        break;
      }
    }
  }

  for (size_t i = 0; i < lines.size(); ++i) {
    if (i == replace_at) {
      out.lines.emplace_back(EntryText(lines[i].name, *value), std::string(lines[i].ending));
    } else {
      out.Keep(lines[i]);
    }
    if (replace_at == lines.size() && i == insert_after) out.Add(EntryText(*key, *value));
  }
  if (replace_at == lines.size() && !seen_section) {
    if (!out.lines.empty() && !TrimBlanks(out.lines.back().first).empty()) out.Add("");
    out.Add("[" + std::string(section) + "]");
    out.Add(EntryText(*key, *value));
  }
  return out.Join();
}

std::string ProfileCutToBuffer(std::string_view value, size_t size) {
  if (size == 0) return {};
  return std::string(value.substr(0, size - 1));
}
