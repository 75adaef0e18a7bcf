// The share plug-in: a class handle whose static "instance" gives the plug-in
// object, whose "ShareOnClick" shares a text. Here the shared texts are
// recorded, and printed when printing is on (the desktop front end turns it on).
#pragma once

#include <string>
#include <vector>

namespace hs {

class SharePlugin {
 public:
  // The one plug-in object of the process.
  static SharePlugin& instance();

  void ShareOnClick(std::string text);
  const std::vector<std::string>& shared() const { return shared_; }
  void clear() { shared_.clear(); }
  void setPrinting(bool print) { printing_ = print; }

 private:
  std::vector<std::string> shared_;
  bool printing_ = false;
};

// A handle to the plug-in's class by its qualified name (a build setting).
class SharePluginClass {
 public:
  explicit SharePluginClass(std::string qualifiedName) : name_(std::move(qualifiedName)) {}
  const std::string& name() const { return name_; }
  // The class's static "instance".
  SharePlugin& instance() const { return SharePlugin::instance(); }

 private:
  std::string name_;
};

}  // namespace hs
