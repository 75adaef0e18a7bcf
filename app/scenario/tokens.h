// Lexing of scenario lines: bare words, quoted strings with escapes and
// bracketed values ([lists], {maps}), and the values they stand for.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/value.h"

namespace hs::app::scenario {

// A mistake in a script line, reported with the line number before anything runs.
class SyntaxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Token {
  enum class Kind { Word, String, Structured };
  Kind kind = Kind::Word;
  // The word, the string's contents, or the bracketed text as written.
  std::string text;
  // The parsed value of a String or Structured token.
  Value value;

  bool isWord(std::string_view word) const { return kind == Kind::Word && text == word; }
};

// Splits one line into tokens; a `#` at the start of a token starts a comment.
std::vector<Token> tokenize(std::string_view line);

// The value a token stands for: a number, true, false, null, a "string", a
// [list] or a {map}. Throws SyntaxError for anything else (strings need quotes).
Value tokenValue(const Token& token);

// Parses a whole value written in the script's value syntax.
Value parseValueText(std::string_view text);

}  // namespace hs::app::scenario
