// Runs the Khronos glTF validator over the given files; prints every error and warning and exits
// with 1 when there is any. Usage: node validate.js VALIDATOR_PACKAGE_DIR FILE...
const fs = require("fs");
const path = require("path");
const validator = require(process.argv[2]);

async function validate(file) {
  const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {
    uri: path.basename(file),
    severityOverrides: { ACCESSOR_INDEX_TRIANGLE_DEGENERATE: 1 },
  });
  const serious = report.issues.messages.filter((m) => m.severity <= 1);
  for (const m of serious) {
    console.log(`${file}: ${m.severity === 0 ? "error" : "warning"} ${m.code} ${m.pointer || ""} ${m.message}`);
  }
  return serious.length;
}

(async () => {
  let problems = 0;
  for (const file of process.argv.slice(3)) problems += await validate(file);
  console.log(`${process.argv.length - 3} files validated, ${problems} errors and warnings`);
  process.exit(problems ? 1 : 0);
})();
