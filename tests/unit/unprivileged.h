// Runs a check where file permissions bind: the tests may run as root, who
// ignores them.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace hs {

// Runs `check` as an unprivileged user, where file permissions bind (root
// ignores them): in a child process when the tests run as root. Returns what
// `check` returned.
inline std::string withoutPrivileges(const std::filesystem::path& dir,
                                     const std::function<std::string()>& check) {
  if (geteuid() != 0) return check();
  constexpr uid_t kNobody = 65534;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
    if (chown(entry.path().c_str(), kNobody, kNobody) != 0) return "chown failed";
  if (chown(dir.c_str(), kNobody, kNobody) != 0) return "chown failed";
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    std::string result = setgid(kNobody) == 0 && setuid(kNobody) == 0 ? check() : "setuid failed";
    if (write(fds[1], result.data(), result.size()) < 0) _exit(2);
    _exit(0);
  }
  close(fds[1]);
  std::string result;
  char buffer[512];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
    result.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  waitpid(child, nullptr, 0);
  return result;
}

}  // namespace hs
