#!/usr/bin/env bash
# Prints "Suite.Test<TAB>reason" for every skipped test in GoogleTest XML reports; the
# reason is the last line of the skip message (the first names the source line).
set -eu
awk '
  function attr(line, key,   m) {
    if (match(line, key "=\"[^\"]*\"")) return substr(line, RSTART + length(key) + 2, RLENGTH - length(key) - 3)
    return ""
  }
  function decode(s) {
    gsub(/&#x0A;/, "\n", s); gsub(/&quot;/, "\"", s); gsub(/&apos;/, "'\''", s)
    gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&amp;/, "\\&", s)
    return s
  }
  /<testcase / { test = attr($0, "classname") "." attr($0, "name") }
  /<skipped / {
    n = split(decode(attr($0, "message")), lines, "\n")
    reason = n > 0 ? lines[n] : ""
    print test "\t" reason
  }
' "$@"
