// The one log sink: levelled lines that tests and the scenario runner can read.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hs {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
  std::uint64_t frame;
};

class Log {
 public:
  void info(std::string text) { write(LogLevel::Info, std::move(text)); }
  void warning(std::string text) { write(LogLevel::Warning, std::move(text)); }
  void error(std::string text) { write(LogLevel::Error, std::move(text)); }
  void write(LogLevel level, std::string text);

  // Echo every line to the console as it is written ("[info] text").
  void setEcho(bool echo) { echo_ = echo; }
  void setFrameSource(std::function<std::uint64_t()> frame) { frame_ = std::move(frame); }

  const std::vector<LogLine>& lines() const { return lines_; }
  // Index of the next line; count and find lines written since a mark.
  std::size_t mark() const { return lines_.size(); }
  std::size_t count(std::string_view text, std::size_t since = 0) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  bool echo_ = false;
  std::function<std::uint64_t()> frame_;
};

const char* logLevelName(LogLevel level);

}  // namespace hs
