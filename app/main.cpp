#include <exception>
#include <iostream>

#include "app/command_line.h"

int main(int argc, char** argv) {
  // The commands report their own failures; this only keeps a surprise (a
  // file system error, say) from aborting without a word.
  try {
    return hs::app::runCommandLine(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "haulstrike: " << e.what() << "\n";
    return 1;
  }
}
