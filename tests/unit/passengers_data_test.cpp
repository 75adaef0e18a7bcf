// check-data on bus stops: a stop where nobody boards or leaves is a warning
// (the door cycle can never finish there), and it does not fail the check.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/check_data.h"
#include "engine_test_support.h"

namespace {

// Creates the parent folders first, as the stream would not open without them. The temporary
// stream closes at the end of its statement, so the text is on file before the check reads it.
void writeText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

struct CheckResult {
  int status;
  std::string out;
};

// Writes a one-scene project with a single stop and runs the check on it. stopFields is pasted
// into the stop's component after its last field, so it must be empty or begin with a comma.
CheckResult checkStops(const std::string& name, const std::string& stopFields) {
  const std::filesystem::path assets = hs::test::freshTempDir(name);
  writeText(assets / "build.json", R"({"scenes": [{"name": "Main", "path": "scenes/Main.json"}]})");
  writeText(assets / "scenes/Main.json", R"({"scene": "Main", "objects": [
      {"id": "rider", "name": "Rider", "components": [{"type": "manController"}]},
      {"id": "gate", "name": "Gate"}, {"id": "camera", "name": "Camera"},
      {"name": "Stop", "components": [{"type": "parkManager",
       "gateButton": "gate", "vehicleCamera": "camera")" +
                                             stopFields + "}]}]}");
  std::ostringstream out, err;
  const int status = hs::app::runCheckData(assets, out, err);
  // Joins both streams, so the tests find a message whichever one it was written to.
  return {status, out.str() + err.str()};
}

TEST(PassengersData, StopWithNobodyToBoardOrLeaveIsAWarning) {
  const CheckResult empty = checkStops("stops-empty", "");
  EXPECT_EQ(empty.status, 0);
  EXPECT_NE(empty.out.find("Stop: parkManager: warning: nobody boards (myallPassanger) or leaves "
                           "(dropMyPassangerPlz) at this stop"),
            std::string::npos)
      << empty.out;

  // Either list alone is enough to silence the warning, so each is tried without the other.
  for (const std::string fields :
       {R"(, "myallPassanger": [{"ref": "rider", "component": "manController"}])",
        R"(, "dropMyPassangerPlz": ["rider"])"}) {
    const CheckResult served = checkStops("stops-served", fields);
    EXPECT_EQ(served.status, 0);
    EXPECT_EQ(served.out.find("warning"), std::string::npos) << served.out;
  }
}

}  // namespace
