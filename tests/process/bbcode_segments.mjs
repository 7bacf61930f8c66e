// Reads each segment of a divided post with a real BBCode parser (@bbob/parser,
// "code" taken as a tag whose content is text, as forums treat it) and checks
// that every segment is its part line, then whole blocks of code, a name line before each, and
// that each file's blocks, in order, give exactly its lines.
// Usage: node bbcode_segments.mjs PARSER_FOLDER SEGMENTS_FOLDER
import { createRequire } from "node:module";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";

const [parserFolder, folder] = process.argv.slice(2);
const { parse } = createRequire(join(parserFolder, "index.js"))("@bbob/parser");

const files = readdirSync(folder).sort();
const read = (name) => readFileSync(join(folder, name), "utf8");
let failures = 0;
const fail = (what) => {
  console.log(`FAIL: ${what}`);
  failures += 1;
};

const parts = [];
const segments = files.filter((f) => f.startsWith("segment-"));
segments.forEach((name, index) => {
  let text = "";
  let codes = 0;
  // Each segment of the divided post begins with its part line and a blank line.
  const partLine = `Part ${index + 1} of ${segments.length}\n\n`;
  let segment = read(name);
  if (!segment.startsWith(partLine)) fail(`${name}: does not begin with "${partLine.trim()}"`);
  segment = segment.slice(partLine.length);
  for (const node of parse(segment, { contextFreeTags: ["code"] })) {
    if (typeof node === "string") {
      if (node.includes("[CODE]") || node.includes("[/CODE]")) fail(`${name}: a tag left open`);
      text += node;
      continue;
    }
    if (node.tag !== "CODE" || node.end === undefined) {
      fail(`${name}: ${node.tag} is no closed code block`);
      continue;
    }
    const nameLine = text.replace(/^\n+/, "").replace(/\n$/, "");
    if (nameLine === "" || nameLine.includes("\n")) fail(`${name}: no single name line before a block`);
    const code = node.content.map((piece) => (typeof piece === "string" ? piece : "<tag>")).join("");
    parts.push({ name: nameLine, text: code.replace(/^\n/, ""), segment: name });
    codes += 1;
    text = "";
  }
  if (text.trim() !== "") fail(`${name}: text after its last block`);
  if (codes === 0) fail(`${name}: no block of code`);
});

let next = 0;
for (const name of files.filter((f) => f.startsWith("block-"))) {
  const [blockName, ...lines] = read(name).split("\n");
  const expected = lines.join("\n");
  let actual = "";
  let count = 0;
  while (next < parts.length &&
         (parts[next].name === blockName || parts[next].name === `${blockName} (continued)`)) {
    if ((count === 0) !== (parts[next].name === blockName)) fail(`${blockName}: parts out of order`);
    actual += parts[next].text;
    next += 1;
    count += 1;
  }
  if (actual !== expected) fail(`${blockName}: its lines do not come back from its ${count} parts`);
  console.log(`${blockName}: ${count} code blocks, ${expected.split("\n").length - 2} lines back`);
}
if (next !== parts.length) fail(`${parts.length - next} blocks of no file`);
console.log(`${parts.length} code blocks in ${files.filter((f) => f.startsWith("segment-")).length} segments`);
process.exit(failures === 0 ? 0 : 1);
