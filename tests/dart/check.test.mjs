// Tests of the Dart checker itself: it must pass good code and name every
// fault in bad code, with file, line and column.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const checker = path.resolve(here, '../../tools/dartcheck/check.mjs');
const fixtures = path.join(here, 'fixtures');

function check(cwd, ...args) {
  const r = spawnSync(process.execPath, [checker, ...args], { cwd, encoding: 'utf8' });
  return { status: r.status, lines: r.stdout.split('\n').filter((l) => l !== ''), stderr: r.stderr };
}

// Compares two line lists and names the first line that differs.
function sameLines(actual, expected) {
  const n = Math.max(actual.length, expected.length);
  for (let i = 0; i < n; i++) {
    if (actual[i] !== expected[i]) {
      assert.fail(`line ${i + 1} differs\n  actual:   ${JSON.stringify(actual[i])}\n` +
        `  expected: ${JSON.stringify(expected[i])}\nwhole output:\n${actual.join('\n')}`);
    }
  }
}

test('parse: valid Dart with CR LF, escapes and Dart 3 syntax passes', () => {
  const r = check(fixtures, 'parse', 'parse/good');
  sameLines(r.lines, ['dartcheck parse: 1 files, 0 with errors, 0 problems']);
  assert.equal(r.status, 0);
});

test('parse: a syntax error and a missing token are named with file, line and column', () => {
  const r = check(fixtures, 'parse', 'parse/bad');
  sameLines(r.lines, [
    'parse/bad/broken.dart:3:21: syntax error near: return Container(',
    'parse/bad/missing.dart:2:12: missing ";" near: var x = 1',
    'dartcheck parse: 2 files, 2 with errors, 2 problems',
  ]);
  assert.equal(r.status, 1);
});

test('parse: one bad file among good ones fails the whole run', () => {
  const r = check(fixtures, 'parse', 'parse/good', 'parse/bad/missing.dart');
  assert.equal(r.status, 1);
  assert.equal(r.lines.at(-1), 'dartcheck parse: 2 files, 1 with errors, 1 problems');
});

test('parse: a folder without Dart files fails, a path that does not exist is refused', () => {
  const empty = fs.mkdtempSync(path.join(os.tmpdir(), 'dartcheck-'));
  try {
    const r = check(fixtures, 'parse', empty);
    sameLines(r.lines, [`dartcheck parse: no .dart file found in ${empty}`]);
    assert.equal(r.status, 1);
  } finally {
    fs.rmSync(empty, { recursive: true });
  }
  assert.equal(check(fixtures, 'parse', 'parse/no-such-folder').status, 2);
});

test('bangs: needed assertions, fields, assigned, dynamic and shadowed locals pass', () => {
  const r = check(fixtures, 'bangs', 'bangs/good');
  sameLines(r.lines, ['dartcheck bangs: 1 files, 0 problems']);
  assert.equal(r.status, 0);
});

test('bangs: an assertion after a promoting "!" or null check is named', () => {
  const r = check(fixtures, 'bangs', 'bangs/bad');
  const drop = "is already non-null here: drop the '!' near:";
  sameLines(r.lines, [
    `bangs/bad/promoted.dart:8:10: 'shadows' ${drop} expect(shadows![0].blurRadius, 6); // marked`,
    `bangs/bad/promoted.dart:9:13: 'shadows' ${drop} expect('\${shadows![1].color}', 'red'); // marked`,
    `bangs/bad/promoted.dart:20:10: 'text' ${drop} return text!.substring(count!); // both marked`,
    `bangs/bad/promoted.dart:20:26: 'count' ${drop} ...urn text!.substring(count!); // both marked`,
    `bangs/bad/promoted.dart:25:11: 'name' ${drop} print(name!.length); // marked`,
    'dartcheck bangs: 1 files, 5 problems',
  ]);
  assert.equal(r.status, 1);
});

test('members: a page that uses only what the template declares passes', () => {
  // Inherited fields, a mixin's field, getters, a setter, an extension
  // method, super and this parameters, Object members, a member of a final
  // member assigned, null for parameters whose type takes it; page.dart is
  // the page template and is not checked.
  const r = check(path.join(fixtures, 'members'), 'members', '--template', 'template', 'good');
  sameLines(r.lines, ['dartcheck members: 1 pages, 4 props objects, 5 template classes, 0 problems']);
  assert.equal(r.status, 0);
});

test('members: every missing member, argument, class, assignment and null is named', () => {
  // Null for a "this." parameter of a field that takes no null, for a
  // "super." one, for a plain typed one; a final member assigned, while
  // assigning a member of that member is fine.
  const r = check(path.join(fixtures, 'members'), 'members', '--template', 'template', 'bad');
  sameLines(r.lines, [
    "bad/lib/pages/shop.dart:4:57: object price of class TextProps: no named parameter 'colour' in the constructor",
    "bad/lib/pages/shop.dart:5:23: object empty of class TextProps: required parameter 'text' not passed",
    'bad/lib/pages/shop.dart:6:14: object cart: class IconProp not found in the template',
    "bad/lib/pages/shop.dart:7:33: object blank of class TextProps: parameter 'text' does not take null",
    "bad/lib/pages/shop.dart:7:45: object blank of class TextProps: parameter 'size' does not take null",
    "bad/lib/pages/shop.dart:7:57: object blank of class TextProps: parameter 'padding' does not take null",
    "bad/lib/pages/shop.dart:7:72: object blank of class TextProps: parameter 'hide' does not take null",
    "bad/lib/pages/shop.dart:12:11: object price of class TextProps: member 'upper' cannot be assigned",
    "bad/lib/pages/shop.dart:13:11: object price of class TextProps: member 'text' cannot be assigned",
    "bad/lib/pages/shop.dart:15:11: object price of class TextProps: member 'controller' cannot be assigned",
    "bad/lib/pages/shop.dart:17:40: object price of class TextProps: no member 'getMaxLine'",
    "bad/lib/pages/shop.dart:18:18: object empty of class TextProps: no member 'label'",
    "bad/lib/pages/shop.dart:19:21: object price of class TextProps: no member 'made'",
    'dartcheck members: 1 pages, 4 props objects, 5 template classes, 13 problems',
  ]);
  assert.equal(r.status, 1);
});

test('members: a command line without --template is refused', () => {
  const r = check(path.join(fixtures, 'members'), 'members', 'good');
  assert.equal(r.status, 2);
  assert.match(r.stderr, /--template/);
});
