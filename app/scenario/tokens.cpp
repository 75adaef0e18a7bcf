/*
 * Splits script lines into tokens and turns text into values. tokenize looks at each token's first
 * character: a quote, or a bracket that does not open an object path, goes to a ValueReader over
 * the rest of the line, whose position then tells how far to advance. Other text is cut at the
 * next space as a word and is not checked there. tokenValue converts such a word later through
 * wordValue, which the reader also uses for bare words inside lists and maps. Malformed values end
 * in a SyntaxError.
 */
#include "app/scenario/tokens.h"

#include <cctype>
#include <charconv>

namespace hs::app::scenario {

namespace {

// The carriage return counts as space, so a line ending in \r\n leaves no stray character on its
// last word.
bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// A bare word as a value: true, false, null or a number.
Value wordValue(std::string_view word);

// Reads values from a piece of text, JSON-like: numbers, "strings" with
// escapes, true, false, null, [lists] and {"key": value} maps.
class ValueReader {
 public:
  // Keeps a view, not a copy: the characters must outlive the reader.
  explicit ValueReader(std::string_view text) : text_(text) {}

  std::size_t position() const { return pos_; }

  // Stops right after the value and ignores what follows, so the callers check the rest
  // themselves.
  Value read() {
    skipSpace();
    if (pos_ >= text_.size()) fail("a value is missing");
    char c = text_[pos_];
    if (c == '"') return readString();
    if (c == '[' || c == '{') return readNested(c);
    return readWord();
  }

  std::string readString() {
    ++pos_;  // opening quote
    std::string out;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      char c = text_[pos_++];
      if (c != '\\') {
        out += c;
        continue;
      }
      // A backslash as the last character leaves nothing to unescape; leaving the loop here
      // reports the string as not closed.
      if (pos_ >= text_.size()) break;
      out += unescape(text_[pos_++]);
    }
    if (pos_ >= text_.size()) fail("a string is not closed with \"");
    ++pos_;  // closing quote
    return out;
  }

  void skipSpace() {
    while (pos_ < text_.size() && isSpace(text_[pos_]))
      ++pos_;
  }

 private:
  static char unescape(char c) {
    switch (c) {
      case '"':
        return '"';
      case '\\':
        return '\\';
      case 'n':
        return '\n';
      case 't':
        return '\t';
      default:
        throw SyntaxError(std::string("unknown escape \\") + c + " in a string");
    }
  }

  // Lists and maps deeper than this are refused: they are read recursively,
  // and a line of brackets would otherwise exhaust the stack.
  static constexpr int kMaxNesting = 64;

  Value readNested(char opening) {
    // 64 open brackets pass and the 65th fails. A throw leaves the count raised, so a reader must
    // not be reused after an error.
    if (++nesting_ > kMaxNesting)
      fail("lists and maps nest deeper than " + std::to_string(kMaxNesting) + " levels");
    Value value = opening == '[' ? readList() : readMap();
    --nesting_;
    return value;
  }

  Value readList() {
    ++pos_;
    Value::List items;
    skipSpace();
    // The empty list is settled here because read() would take ] as an empty word and throw. For
    // the same reason [1,] is refused.
    if (accept(']')) return items;
    do {
      items.push_back(read());
      skipSpace();
    } while (accept(','));
    if (!accept(']')) fail("expected , or ] in a list");
    return items;
  }

  Value readMap() {
    ++pos_;
    Value::Map entries;
    skipSpace();
    if (accept('}')) return entries;
    do {
      skipSpace();
      if (pos_ >= text_.size() || text_[pos_] != '"') fail("a map key is a \"string\"");
      std::string key = readString();
      skipSpace();
      if (!accept(':')) fail("expected : after a map key");
      entries[key] = read();
      skipSpace();
    } while (accept(','));
    if (!accept('}')) fail("expected , or } in a map");
    return entries;
  }

  Value readWord() {
    std::size_t start = pos_;
    // May stop at once and yield an empty word, which wordValue refuses.
    while (pos_ < text_.size() && !isSpace(text_[pos_]) && text_[pos_] != ',' &&
           text_[pos_] != ']' && text_[pos_] != '}')
      ++pos_;
    return wordValue(text_.substr(start, pos_ - start));
  }

  bool accept(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  [[noreturn]] void fail(const std::string& message) const { throw SyntaxError(message); }

  std::string_view text_;
  std::size_t pos_ = 0;
  int nesting_ = 0;
};

// Decides the number's type: 10 is an integer, 1e1 and 10.0 are doubles. It also sends inf and nan
// to the integer parser, which refuses them, though from_chars would accept them as doubles.
bool looksIntegral(std::string_view word) {
  return word.find_first_of(".eE") == std::string_view::npos;
}

Value wordValue(std::string_view word) {
  if (word == "true") return true;
  if (word == "false") return false;
  if (word == "null") return nullptr;
  const char* first = word.data();
  const char* last = word.data() + word.size();
  // from_chars takes no leading plus, so +5 is parsed from the 5.
  if (!word.empty() && word.front() == '+') ++first;
  if (looksIntegral(word)) {
    std::int64_t i = 0;
    auto [end, error] = std::from_chars(first, last, i);
    // Leftover characters, as in 12ab, and integers too large for 64 bits are refused, not cut
    // short or turned into doubles.
    if (error == std::errc() && end == last && first != last) return i;
  } else {
    double d = 0;
    auto [end, error] = std::from_chars(first, last, d);
    if (error == std::errc() && end == last && first != last) return d;
  }
  throw SyntaxError("expected a value (a number, true, false, null, \"text\", [list]), got " +
                    std::string(word));
}

bool isIdentifierChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// "[Type]…" and "{tag}…" start object paths, not values: a list holds no bare
// words but true, false and null, and a map's keys are quoted.
bool startsObjectPath(std::string_view text) {
  if (text.size() < 2) return false;
  if (text[0] == '{') return text[1] != '"' && text[1] != '}' && !isSpace(text[1]);
  if (text[0] != '[' || !std::isalpha(static_cast<unsigned char>(text[1]))) return false;
  std::size_t end = 1;
  while (end < text.size() && isIdentifierChar(text[end]))
    ++end;
  // The ] must directly follow the identifier: [Truck]/Door is a path, while [1, 2] and [a, b] go
  // to the reader, which refuses the second.
  if (end >= text.size() || text[end] != ']') return false;
  std::string_view word = text.substr(1, end - 1);
  return word != "true" && word != "false" && word != "null";
}

}  // namespace

std::vector<Token> tokenize(std::string_view line) {
  std::vector<Token> tokens;
  std::size_t pos = 0;
  while (true) {
    while (pos < line.size() && isSpace(line[pos]))
      ++pos;
    if (pos >= line.size() || line[pos] == '#') break;
    Token token;
    char c = line[pos];
    if (c == '"' || ((c == '[' || c == '{') && !startsObjectPath(line.substr(pos)))) {
      ValueReader reader(line.substr(pos));
      token.value = reader.read();
      token.kind = c == '"' ? Token::Kind::String : Token::Kind::Structured;
      token.text =
          c == '"' ? token.value.asString() : std::string(line.substr(pos, reader.position()));
      // Moves only after the text has been cut, since reader positions count from the old pos.
      pos += reader.position();
      if (pos < line.size() && !isSpace(line[pos]))
        throw SyntaxError("expected a space after " + std::string(line.substr(0, pos)));
    } else {
      std::size_t start = pos;
      // Quotes and brackets mean nothing inside a word, so a"b c" splits at the space.
      while (pos < line.size() && !isSpace(line[pos]))
        ++pos;
      token.text = std::string(line.substr(start, pos - start));
    }
    tokens.push_back(std::move(token));
  }
  return tokens;
}

Value tokenValue(const Token& token) {
  if (token.kind != Token::Kind::Word) return token.value;
  return wordValue(token.text);
}

Value parseValueText(std::string_view text) {
  ValueReader reader(text);
  Value value = reader.read();
  reader.skipSpace();
  if (reader.position() != text.size())
    throw SyntaxError("unexpected text after the value: " +
                      std::string(text.substr(reader.position())));
  return value;
}

}  // namespace hs::app::scenario
