#!/usr/bin/env node
// User text reaches the Dart code intact: builds a project whose texts hold
// quotes, "$", backslashes, line breaks, control characters, comment marks,
// the page template's markers and "Icons.null", then checks that the
// generated pages parse, that every text component's literal and every
// drop-down value, option and title decodes back to exactly the project's
// text, and that no error comment swallows the code after it.
// Usage: node user-text.mjs <quorvel executable> <project file>
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';

const here = path.dirname(new URL(import.meta.url).pathname);
const require = createRequire(path.join(here, '../../tools/dartcheck/check.mjs'));
const { Parser, Language } = require('web-tree-sitter');

const [tool, project] = process.argv.slice(2);
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quorvel-texts-'));
const failures = [];
try {
  const copy = path.join(work, path.basename(project));
  fs.copyFileSync(project, copy);
  try {
    execFileSync(path.resolve(tool), ['-b', copy], { cwd: work, stdio: 'pipe' });
  } catch (e) {
    failures.push(`quorvel exited with status ${e.status}:\n${e.stdout}`);
  }

  await Parser.init();
  const parser = new Parser();
  parser.setLanguage(await Language.load(require.resolve('tree-sitter-wasms/out/tree-sitter-dart.wasm')));

  // The value of a Dart string literal node; null when it interpolates.
  function decode(node) {
    const raw = node.text;
    if (/^r/.test(raw)) return raw.slice(2, -1);
    if (node.descendantsOfType('template_substitution').length > 0) return null;
    const body = raw.slice(1, -1);
    const simple = { n: '\n', r: '\r', t: '\t', b: '\b', f: '\f', v: '\v' };
    return body.replace(/\\(x[0-9A-Fa-f]{2}|u\{[0-9A-Fa-f]+\}|u[0-9A-Fa-f]{4}|.)/gs, (_, e) => {
      if (e[0] === 'x' && e.length === 3) return String.fromCodePoint(parseInt(e.slice(1), 16));
      if (e[0] === 'u' && e.length > 1) return String.fromCodePoint(parseInt(e.replace(/[u{}]/g, ''), 16));
      return simple[e] ?? e;
    });
  }

  // Every string inside a JSON value, object keys included.
  function textsIn(node) {
    if (typeof node === 'string') return [node];
    if (Array.isArray(node)) return node.flatMap(textsIn);
    if (node && typeof node === 'object') {
      return Object.entries(node).flatMap(([k, v]) => [k, ...textsIn(v)]);
    }
    return [];
  }

  const doc = JSON.parse(fs.readFileSync(project, 'utf8'));
  for (const page of doc.pages) {
    const file = path.join(work, 'src', 'lib', 'pages', `${page.name}.dart`);
    if (!fs.existsSync(file)) {
      failures.push(`no page file ${file}`);
      continue;
    }
    const text = fs.readFileSync(file, 'utf8');
    const tree = parser.parse(text);
    const broken = [];
    (function walk(n) {
      if (n.type === 'ERROR' || n.isMissing) broken.push(n);
      for (const c of n.children) walk(c);
    })(tree.rootNode);
    for (const n of broken) {
      failures.push(`${page.name}.dart:${n.startPosition.row + 1}:${n.startPosition.column + 1}: ` +
                    `${n.isMissing ? 'missing ' + n.type : 'syntax error'}`);
    }
    const literals = tree.rootNode.descendantsOfType('string_literal');
    for (const lit of literals) {
      if (decode(lit) === null) {
        failures.push(`${page.name}.dart:${lit.startPosition.row + 1}: string interpolates: ${lit.text}`);
      }
    }
    const values = new Set(literals.map(decode));
    // Code outside comments: what the compiler sees.
    let code = text;
    for (const c of tree.rootNode.descendantsOfType('comment').reverse()) {
      code = code.slice(0, c.startIndex) + code.slice(c.endIndex);
    }
    for (const comp of page.children.visual) {
      if (comp.type === 'dropdown') {
        // Each item of "values" (no item of the fixture begins with a double
        // quote, so a plain split gives the items), every text inside
        // "options", keys included, and the Q'd texts.
        const texts = [...comp.values.split(','), ...textsIn(comp.options), comp.title,
                       comp.placeholder, comp.modalTitle, comp.value];
        for (const t of texts) {
          if (!values.has(t)) {
            failures.push(`${page.name}.dart: no literal with the value ${JSON.stringify(t)} of ${comp.name}`);
          }
        }
        if (!code.includes(`offstage: ${comp.name}.hide,`)) {
          failures.push(`${page.name}.dart: the widget of ${comp.name} is missing or inside a comment`);
        }
        continue;
      }
      if (comp.type !== 'text' || !('size' in comp)) continue;
      if (!values.has(comp.text)) {
        failures.push(`${page.name}.dart: no literal with the value of ${comp.name}.text ${JSON.stringify(comp.text)}`);
      }
      if (!code.includes(`offstage: ${comp.name}.hide,`)) {
        failures.push(`${page.name}.dart: the widget of ${comp.name} is missing or inside a comment`);
      }
    }
  }
} finally {
  fs.rmSync(work, { recursive: true, force: true });
}
for (const f of failures) console.log(f);
console.log(failures.length === 0 ? 'user texts intact' : `${failures.length} problem(s)`);
process.exit(failures.length === 0 ? 0 : 1);
