/*
 * Appends levelled lines to a bounded queue, echoing them to stderr on request, and counts exact
 * matches by running line numbers that stay valid when old lines are dropped.
 */
#include "platform/engine/log.h"

#include <cstdio>

namespace hs {

const char* logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

void Log::write(LogLevel level, std::string text) {
  if (echo_ && level >= *echo_)
    std::fprintf(stderr, "[%s] %s\n", logLevelName(level), text.c_str());
  lines_.push_back(LogLine{level, std::move(text), frame_ ? frame_() : 0});
  if (lines_.size() > kKeptLines) {
    lines_.pop_front();
    ++dropped_;
  }
}

std::size_t Log::count(std::string_view text, std::size_t since) const {
  std::size_t n = 0;
  // With 10 lines dropped, since = 12 starts at index 2; a mark older than the oldest kept line
  // starts at 0.
  for (std::size_t i = since > dropped_ ? since - dropped_ : 0; i < lines_.size(); ++i)
    if (lines_[i].text == text) ++n;
  return n;
}

}  // namespace hs
