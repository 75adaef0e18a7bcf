#include "app/command_line.h"

int main(int argc, char** argv) {
  return hs::app::runCommandLine(argc, argv);
}
