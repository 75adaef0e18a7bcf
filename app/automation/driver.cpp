/*
 * Turns JSON request lines into scenario steps or reads on a running session and writes one JSON
 * line back for each. Both transports, a pair of streams and a single loopback TCP client, split
 * their input into lines and hand them to the same `answer`, which sends `read …` to a lookup and
 * everything else through the script parser. Errors thrown while a request is handled become an
 * `ok: false` reply, so the conversation goes on. The `quit` flag travels back by reference to
 * stop the serving loop after its reply has gone out.
 */
#include "app/automation/driver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <nlohmann/json.hpp>
#include <set>

#include "app/record/state_hash.h"
#include "app/scenario/platform_calls.h"
#include "app/scenario/script.h"
#include "app/scenario/targets.h"
#include "app/scenario/tokens.h"

namespace hs::app {

namespace {

using Json = nlohmann::json;
using scenario::Failure;

// Commands that change the game, and so belong in a recording.
bool changesTheGame(const std::string& command) {
  static const std::set<std::string, std::less<>> kInputs = {
      "press",   "hold",    "release",  "grab",   "drag", "tilt", "set",  "call",
      "trigger", "collide", "teleport", "rotate", "move", "ads",  "load", "restart",
  };
  // Without a space `find` gives npos and `substr` keeps the whole text, so a bare "restart"
  // matches too. A command holding a newline never counts, whatever its first word.
  std::string word = command.substr(0, command.find(' '));
  return kInputs.contains(word) && command.find('\n') == std::string::npos;
}

// Values are written in JSON-like text; anything JSON cannot hold stays text.
Json toJson(const Value& value) {
  // With exceptions off, a failed parse gives a discarded value instead of throwing. The text 12
  // becomes the number 12, while "level 3" does not parse and is sent as a string.
  Json parsed = Json::parse(value.toText(), nullptr, false);
  return parsed.is_discarded() ? Json(value.toText()) : parsed;
}

// `read …`: a value of the running game.
Value readValue(scenario::Session& session, const std::string& what) {
  std::vector<scenario::Token> tokens = scenario::tokenize(what);
  // Checked on use, so each kind demands only the words it needs: "scene" needs one, "store int
  // KEY" three.
  auto word = [&](std::size_t i) {
    if (i >= tokens.size()) throw Failure("read " + what + ": something is missing");
    return tokens[i].text;
  };
  std::string kind = word(0);
  Engine& engine = session.engine();
  if (kind == "scene") return engine.scenes().activeScene().name();
  if (kind == "frame") return static_cast<std::int64_t>(engine.time().frameCount());
  if (kind == "hash") return hashText(stateHash(engine));
  if (kind == "field") return readField(session, scenario::parseFieldTarget(word(1)));
  if (kind == "static") return readStatic(scenario::parseStaticTarget(word(1)));
  if (kind == "text") return scenario::labelText(session.object(word(1)));
  if (kind == "position") {
    Vec3 p = session.object(word(1)).transform().position();
    return Value::List{p.x, p.y, p.z};
  }
  // An unknown store type falls through to the failure below, which lists the accepted forms.
  if (kind == "store") {
    std::string type = word(1), key = word(2);
    if (type == "int") return engine.store().getInt(key);
    if (type == "float") return engine.store().getFloat(key);
    if (type == "string") return engine.store().getString(key);
  }
  throw Failure("cannot read \"" + what +
                "\" (scene, frame, hash, field, static, text, position, "
                "store int|float|string KEY)");
}

}  // namespace

// The session is held by reference and must outlive the driver. An empty `noteInput` turns the
// noting of commands off.
AutomationDriver::AutomationDriver(scenario::Session& session,
                                   std::function<void(const std::string&)> noteInput)
    : session_(session), noteInput_(std::move(noteInput)) {}

std::string AutomationDriver::answer(const std::string& request, bool& quit) {
  Json reply;
  try {
    Json parsed = Json::parse(request);
    // Copied before the command is looked at, so that a request with a missing or failing command
    // still gets a reply the client can match.
    if (parsed.contains("id")) reply["id"] = parsed["id"];
    std::string command = parsed.at("command").get<std::string>();
    reply["ok"] = true;
    if (command.rfind("read ", 0) == 0)
      reply["value"] = toJson(readValue(session_, command.substr(5)));
    else
      reply["message"] = run(command, quit);
  } catch (const Json::exception& e) {
    reply["ok"] = false;
    reply["error"] = std::string("a request is {\"command\": \"…\"}: ") + e.what();
  } catch (const std::exception& e) {
    reply["ok"] = false;
    reply["error"] = e.what();
  }
  // Without an indent `dump` writes no line breaks and escapes those inside strings, which keeps
  // the reply to one line.
  return reply.dump();
}

std::string AutomationDriver::run(const std::string& command, bool& quit) {
  if (command == "quit") {
    quit = true;
    return "bye";
  }
  scenario::Script script;
  try {
    script = scenario::parseScript(command, std::filesystem::current_path());
  } catch (const scenario::ScriptError& e) {
    throw Failure(e.what());
  }
  if (script.storeFile || script.assetsDir || script.seed)
    throw Failure("use is for scripts: the game is already running");
  // Steps run in order, and one that throws ends the command there: earlier steps keep their
  // effect and the command is not noted.
  for (const scenario::Step& step : script.steps)
    step.run(session_);
  if (noteInput_ && changesTheGame(command)) noteInput_(command);
  return "done";
}

std::string automationProblem(const std::string& endpoint) {
  if (endpoint == "stdio") return {};
  std::size_t colon = endpoint.rfind(':');
  std::string host = endpoint.substr(0, colon == std::string::npos ? 0 : colon);
  if (colon == std::string::npos || (host != "127.0.0.1" && host != "localhost"))
    return "--automation takes stdio or 127.0.0.1:PORT (loopback only), got \"" + endpoint + "\"";
  std::string port = endpoint.substr(colon + 1);
  // At most five digits keeps `stoi` within an int: 70000 gets this far and is then refused by the
  // range check.
  bool digits = !port.empty() && port.size() <= 5 &&
                port.find_first_not_of("0123456789") == std::string::npos;
  if (!digits || std::stoi(port) > 65535)
    return "--automation: the port is 0 to 65535, got \"" + port + "\"";
  return {};
}

void serveStream(AutomationDriver& driver, std::istream& in, std::ostream& out) {
  std::string line;
  bool quit = false;
  while (!quit && std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    out << driver.answer(line, quit) << "\n";
    // The client may wait for this reply before it sends its next request, so it cannot stay in
    // the buffer.
    out.flush();
  }
}

namespace {

// A socket closed when it goes out of scope.
struct Socket {
  int fd = -1;
  explicit Socket(int descriptor) : fd(descriptor) {}
  ~Socket() {
    if (fd >= 0) ::close(fd);
  }
  // A copy would close the same descriptor twice.
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
};

// `send` may take only part of the text: if 4 of 10 bytes go, the next call starts at byte 4 with
// 6 left. MSG_NOSIGNAL makes a closed connection an error return instead of a SIGPIPE that would
// end the game.
bool sendAll(int fd, const std::string& text) {
  for (std::size_t sent = 0; sent < text.size();) {
    ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// Lines from the client until it closes or quits.
void serveClient(AutomationDriver& driver, int fd) {
  // TCP keeps no message boundaries: one `recv` may bring half a line or several, so an unfinished
  // tail waits here for the next chunk. A tail still without a newline when the client closes gets
  // no answer.
  std::string buffer;
  std::array<char, 4096> chunk{};
  bool quit = false;
  while (!quit) {
    ssize_t n = ::recv(fd, chunk.data(), chunk.size(), 0);
    if (n <= 0) return;
    buffer.append(chunk.data(), static_cast<std::size_t>(n));
    for (std::size_t end; !quit && (end = buffer.find('\n')) != std::string::npos;) {
      std::string line = buffer.substr(0, end);
      // Removed before the blank-line check, or the `continue` would find the same line again
      // forever.
      buffer.erase(0, end + 1);
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      if (!sendAll(fd, driver.answer(line, quit) + "\n")) return;
    }
  }
}

}  // namespace

// `endpoint` must already have passed `automationProblem` and not be "stdio": the port is
// converted here unchecked, and `stoi` throws on text without digits.
int serveLoopback(AutomationDriver& driver, const std::string& endpoint, std::ostream& out,
                  std::ostream& err) {
  auto fail = [&](const std::string& what) {
    err << "haulstrike: automation: " << what << ": " << std::strerror(errno) << "\n";
    return 1;
  };
  Socket listener(::socket(AF_INET, SOCK_STREAM, 0));
  if (listener.fd < 0) return fail("cannot make a socket");
  int yes = 1;
  ::setsockopt(listener.fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port =
      htons(static_cast<std::uint16_t>(std::stoi(endpoint.substr(endpoint.rfind(':') + 1))));
  if (::bind(listener.fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
    return fail("cannot listen on " + endpoint);
  if (::listen(listener.fd, 1) != 0) return fail("cannot listen on " + endpoint);
  // Asks for the address really bound, since with port 0 the system picks the port and `address`
  // still holds 0.
  socklen_t length = sizeof address;
  ::getsockname(listener.fd, reinterpret_cast<sockaddr*>(&address), &length);
  out << "haulstrike: automation listening on 127.0.0.1:" << ntohs(address.sin_port) << "\n";
  // `accept` blocks next, so a client waiting to learn the port must be able to read this line
  // first.
  out.flush();
  Socket client(::accept(listener.fd, nullptr, nullptr));
  if (client.fd < 0) return fail("cannot accept a client");
  serveClient(driver, client.fd);
  return 0;
}

}  // namespace hs::app
