// What the shell's fuzz targets share: a property check that stops the run, and the
// input cut into the fields a target reads from it.
#pragma once

#include <cstdlib>
#include <string_view>
#include <vector>

namespace fuzz {

// A broken property is a crash to libFuzzer: it keeps the input that did it.
inline void Check(bool ok) {
  if (!ok) std::abort();
}

// The input's lines (separated by LF); a missing field reads as "".
class Fields {
 public:
  explicit Fields(std::string_view text) {
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string_view::npos;
         end = text.find('\n', start)) {
      fields_.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    fields_.push_back(text.substr(start));
  }
  std::string_view operator[](size_t n) const { return n < fields_.size() ? fields_[n] : ""; }
  size_t Count() const { return fields_.size(); }

 private:
  std::vector<std::string_view> fields_;
};

}  // namespace fuzz
