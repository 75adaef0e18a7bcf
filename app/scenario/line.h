// One scenario line's tokens, read left to right, and the argument readers
// that commands and expectations share. Mistakes throw SyntaxError.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenario/paths.h"
#include "app/scenario/tokens.h"
#include "platform/engine/math.h"

namespace hs::app::scenario {

// The tokens of one line, read left to right.
class Line {
 public:
  explicit Line(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  bool done() const { return pos_ >= tokens_.size(); }
  bool nextIs(std::string_view word) const { return !done() && tokens_[pos_].isWord(word); }

  bool accept(std::string_view word) {
    if (!nextIs(word)) return false;
    ++pos_;
    return true;
  }
  void expect(std::string_view word) {
    if (!accept(word)) throw SyntaxError("expected " + std::string(word) + ", got " + next());
  }
  // One of `words`; returns its index.
  std::size_t choice(std::initializer_list<std::string_view> words) {
    std::size_t i = 0;
    for (std::string_view word : words) {
      if (accept(word)) return i;
      ++i;
    }
    std::string list;
    for (std::string_view word : words)
      list += (list.empty() ? "" : "|") + std::string(word);
    throw SyntaxError("expected " + list + ", got " + next());
  }

  // A bare word or a "quoted string": object paths, keys, names.
  std::string name(const char* what) {
    if (done()) throw SyntaxError(std::string(what) + " is missing");
    const Token& token = tokens_[pos_];
    if (token.kind == Token::Kind::Structured)
      throw SyntaxError("expected " + std::string(what) + ", got " + token.text);
    ++pos_;
    return token.text;
  }
  // An object path (paths.h), checked step by step.
  std::string path(const char* what) {
    std::string text = name(what);
    checkObjectPath(text);
    return text;
  }
  // A bare word (never quoted): targets such as Canvas/Cash:Text.text.
  std::string word(const char* what) {
    if (done()) throw SyntaxError(std::string(what) + " is missing");
    if (tokens_[pos_].kind != Token::Kind::Word)
      throw SyntaxError("expected " + std::string(what) + ", got " + tokens_[pos_].text);
    return tokens_[pos_++].text;
  }
  Value value(const char* what) {
    if (done()) throw SyntaxError(std::string(what) + " is missing");
    return tokenValue(tokens_[pos_++]);
  }
  double number(const char* what) {
    Value v = value(what);
    if (!v.isNumber()) throw SyntaxError(std::string(what) + " is a number, got " + v.toText());
    return v.asNumber();
  }
  std::int64_t integer(const char* what, std::int64_t min, std::int64_t max) {
    Value v = value(what);
    if (!v.isInt() || v.asInt() < min || v.asInt() > max)
      throw SyntaxError(
          std::string(what) + " is a whole number from " + std::to_string(min) +
          (max == std::numeric_limits<std::int64_t>::max() ? " up" : " to " + std::to_string(max)) +
          ", got " + v.toText());
    return v.asInt();
  }
  // The values from here up to the end or the word `stop`.
  std::vector<Value> valuesUntil(std::string_view stop) {
    std::vector<Value> values;
    while (!done() && !nextIs(stop))
      values.push_back(tokenValue(tokens_[pos_++]));
    return values;
  }
  void end() {
    if (!done()) throw SyntaxError("unexpected " + next() + " at the end of the command");
  }

  // The tokens from here up to the last occurrence of `word`, which is consumed.
  Line untilLast(std::string_view word) {
    for (std::size_t i = tokens_.size(); i-- > pos_;)
      if (tokens_[i].isWord(word)) {
        Line head(
            {tokens_.begin() + static_cast<long>(pos_), tokens_.begin() + static_cast<long>(i)});
        pos_ = i + 1;
        return head;
      }
    throw SyntaxError("expected " + std::string(word));
  }

 private:
  std::string next() const {
    if (done()) return "the end of the line";
    const Token& t = tokens_[pos_];
    return t.kind == Token::Kind::String ? t.value.toText() : t.text;
  }

  std::vector<Token> tokens_;
  std::size_t pos_ = 0;
};

// [x, y, z]
inline Vec3 vectorArgument(Line& line, const char* what) {
  Value v = line.value(what);
  bool ok = v.isList() && v.asList().size() == 3;
  if (ok)
    for (const Value& item : v.asList())
      ok = ok && item.isNumber();
  if (!ok) throw SyntaxError(std::string(what) + " is [x, y, z], got " + v.toText());
  const auto& xyz = v.asList();
  return {static_cast<float>(xyz[0].asNumber()), static_cast<float>(xyz[1].asNumber()),
          static_cast<float>(xyz[2].asNumber())};
}

inline bool boolArgument(Line& line, const char* what) {
  Value v = line.value(what);
  if (!v.isBool()) throw SyntaxError(std::string(what) + " is true or false, got " + v.toText());
  return v.asBool();
}

// A text as a script writes it: quoted, with escapes.
inline std::string quotedText(const std::string& text) {
  return Value(text).toText();
}

}  // namespace hs::app::scenario
