// The one log sink: levelled lines that tests and the scenario runner can read.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

  // Echo lines of `lowest` level and above to the console as they are written
  // ("[warning] text"); std::nullopt echoes none.
  void setEcho(std::optional<LogLevel> lowest) { echo_ = lowest; }
  void setFrameSource(std::function<std::uint64_t()> frame) { frame_ = std::move(frame); }

  // The log keeps the latest kKeptLines lines; older ones are dropped, so a
  // game that logs every frame runs in bounded memory.
  static constexpr std::size_t kKeptLines = 100000;

  const std::deque<LogLine>& lines() const { return lines_; }
  // Number of the next line (counting dropped ones); count lines since a mark.
  std::size_t mark() const { return dropped_ + lines_.size(); }
  std::size_t count(std::string_view text, std::size_t since = 0) const;
  void clear() {
    dropped_ += lines_.size();
    lines_.clear();
  }

 private:
  std::deque<LogLine> lines_;
  std::size_t dropped_ = 0;
  std::optional<LogLevel> echo_;
  std::function<std::uint64_t()> frame_;
};

const char* logLevelName(LogLevel level);

}  // namespace hs
