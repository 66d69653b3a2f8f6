// Sets a host environment variable for the life of a test and puts it back after.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

class ScopedHostVariable {
 public:
  ScopedHostVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedHostVariable() {
    if (old_) {
      ::setenv(name_.c_str(), old_->c_str(), 1);
    } else {
      ::unsetenv(name_.c_str());
    }
  }
  ScopedHostVariable(const ScopedHostVariable&) = delete;
  ScopedHostVariable& operator=(const ScopedHostVariable&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};
