#!/usr/bin/env node
// Dart checks of the test suite, run on the template project and on the code
// the tool generates from a project file.
//
//   node check.mjs parse <dir-or-file>...
//       Parses every .dart file with the tree-sitter Dart grammar and fails on
//       any ERROR or MISSING node.
//   node check.mjs members --template <template-dir> <generated-dir>...
//       For every page of a generated project, checks that each member used
//       on a props object, and each named argument of a props constructor
//       call, exists in that class of the template, that only assignable
//       members are assigned, and that a null argument goes to a parameter
//       whose type takes null.
//   node check.mjs bangs <dir-or-file>...
//       Finds "x!" on a local variable that an earlier "x!" or null check of
//       the same block already made non-null: the analyzer warns there
//       (unnecessary_non_null_assertion), and flutter analyze fails on it.
//
// Exit status: 0 when every check passes, 1 when a check finds a problem,
// 2 for a wrong command line or a path that does not exist.

import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import { Parser, Language } from 'web-tree-sitter';

const require = createRequire(import.meta.url);

// The props classes that generated pages construct. A page that declares an
// object of one of them needs that class in the template.
const PROPS_CLASSES = new Set([
  'AppBarProps', 'NavProp', 'PreloaderProps', 'TextProps', 'IconProp',
  'ImageProp', 'ButtonProp', 'CircleButtonProp', 'ContainerProp', 'RowProp',
  'GridProp', 'ColumnProp', 'InputProp', 'DividerProp', 'ToggleProp',
  'DropdownProp',
]);

// Members every Dart object has.
const OBJECT_MEMBERS = ['hashCode', 'runtimeType', 'toString', 'noSuchMethod'];

class UsageError extends Error {}

async function makeParser() {
  await Parser.init();
  const wasm = require.resolve('tree-sitter-wasms/out/tree-sitter-dart.wasm');
  const parser = new Parser();
  parser.setLanguage(await Language.load(wasm));
  return parser;
}

// Every .dart file under a folder, in a stable order. Folders whose name
// starts with "." (tool caches such as .dart_tool) are not searched.
function dartFilesUnder(dir) {
  const out = [];
  const entries = fs.readdirSync(dir, { withFileTypes: true })
    .sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
  for (const e of entries) {
    const full = path.join(dir, e.name);
    if (e.isDirectory()) {
      if (!e.name.startsWith('.')) out.push(...dartFilesUnder(full));
    } else if (e.isFile() && e.name.endsWith('.dart')) {
      out.push(full);
    }
  }
  return out;
}

function dartFiles(arg) {
  if (!fs.existsSync(arg)) throw new UsageError(`no such file or folder: ${arg}`);
  return fs.statSync(arg).isDirectory() ? dartFilesUnder(arg) : [arg];
}

function parseFile(parser, file) {
  // Dart accepts a byte-order mark at the start of a file; the grammar does not.
  const text = fs.readFileSync(file, 'utf8').replace(/^\uFEFF/, '');
  return { text, tree: parser.parse(text) };
}

// Line and column (both from 1) of a node's start. The column counts
// characters, not bytes, so that it matches what an editor shows.
function position(text, node) {
  const index = node.startIndex;
  const lineStart = text.lastIndexOf('\n', index - 1) + 1;
  const column = [...text.slice(lineStart, index)].length + 1;
  return { line: node.startPosition.row + 1, column, lineStart };
}

// A short piece of the source line from a given place, with control
// characters made visible.
function excerpt(text, lineStart, index) {
  let lineEnd = text.indexOf('\n', lineStart);
  if (lineEnd < 0) lineEnd = text.length;
  const from = Math.max(lineStart, index - 20);
  const to = Math.min(lineEnd, index + 40);
  let piece = text.slice(from, to).replace(/\r$/, '');
  piece = piece.replace(/[\x00-\x1f\x7f]/g,
    (c) => '\\x' + c.charCodeAt(0).toString(16).toUpperCase().padStart(2, '0'));
  return (from > lineStart ? '...' : '') + piece.trim() + (to < lineEnd ? '...' : '');
}

function where(file, text, node) {
  const p = position(text, node);
  return { at: `${file}:${p.line}:${p.column}`, near: excerpt(text, p.lineStart, node.startIndex) };
}

// ERROR and MISSING nodes of a tree, outermost first. An ERROR node's own
// content is not searched further: it is one syntax error.
function syntaxProblems(root) {
  const found = [];
  const visit = (node) => {
    if (node.isMissing) { found.push(node); return; }
    if (node.isError) { found.push(node); return; }
    if (!node.hasError) return;
    for (const child of node.children) visit(child);
  };
  visit(root);
  return found;
}

// Runs a check over every .dart file named on the command line (folders are
// searched whole). `problemsOf` gives the report lines of one file; `summary`
// words the last line from the counts of files, files with problems and
// problems.
async function checkFiles(command, args, problemsOf, summary) {
  if (args.length === 0) throw new UsageError(`${command} needs at least one file or folder`);
  const files = args.flatMap(dartFiles);
  const parser = await makeParser();
  let problems = 0;
  let badFiles = 0;
  for (const file of files) {
    const { text, tree } = parseFile(parser, file);
    const lines = problemsOf(file, text, tree);
    tree.delete();
    if (lines.length > 0) badFiles++;
    for (const line of lines) console.log(line);
    problems += lines.length;
  }
  if (files.length === 0) {
    console.log(`dartcheck ${command}: no .dart file found in ${args.join(' ')}`);
    return 1;
  }
  console.log(`dartcheck ${command}: ${summary(files.length, badFiles, problems)}`);
  return problems === 0 ? 0 : 1;
}

const runParse = (args) => checkFiles('parse', args,
  (file, text, tree) => syntaxProblems(tree.rootNode).map((node) => {
    const w = where(file, text, node);
    const what = node.isMissing ? `missing "${node.type}"` : 'syntax error';
    return `${w.at}: ${what} near: ${w.near}`;
  }),
  (files, badFiles, problems) => `${files} files, ${badFiles} with errors, ${problems} problems`);

// ---------------------------------------------------------------------------
// Classes of the template.

const named = (node) => node.namedChildren;
const firstOfType = (node, type) => named(node).find((c) => c.type === type);

// The name a formal parameter declares: "String x", "this.x", "super.x".
function parameterName(param) {
  const n = param.childForFieldName('name');
  if (n) return n.text;
  const inner = firstOfType(param, 'constructor_param') ||
                firstOfType(param, 'super_formal_parameter');
  if (inner) {
    const id = firstOfType(inner, 'identifier');
    if (id) return id.text;
  }
  return null;
}

// Whether a declared type takes null, from the nodes of a parameter or a
// field declaration that stand before its name: true for "T?", "dynamic",
// "Null" and no type at all, false for a plain class type ("double",
// "List<Widget?>"), null when it cannot tell (a function type, a record).
function typeTakesNull(nodes) {
  const types = nodes.filter((n) => !['final_builtin', 'const_builtin', 'late',
    'covariant', 'required', 'static', 'annotation', 'marker_annotation'].includes(n.type));
  if (types.some((n) => n.type === 'nullable_type')) return true;
  if (types.length === 0 || types[0].type === 'inferred_type') return true;
  if (types[0].type !== 'type_identifier') return null;
  if (['dynamic', 'Null'].includes(types[0].text)) return true;
  return types.every((n) => n.type === 'type_identifier' || n.type === 'type_arguments') ? false : null;
}

// A named parameter: "this.x" and "super.x" take the type of the field or
// of the superclass's parameter; any other declares its own.
function parameterInfo(param, required) {
  if (firstOfType(param, 'constructor_param')) return { required, from: 'this', takesNull: null };
  if (firstOfType(param, 'super_formal_parameter')) return { required, from: 'super', takesNull: null };
  const name = param.childForFieldName('name');
  const before = name ? param.children.filter((c) => c.startIndex < name.startIndex) : [];
  return { required, from: null, takesNull: typeTakesNull(before) };
}

// Named parameters of a constructor's parameter list: name -> parameterInfo.
function namedParameters(list) {
  const params = new Map();
  for (const group of named(list)) {
    if (group.type !== 'optional_formal_parameters') continue;
    if (group.child(0)?.type !== '{') continue;
    let required = false;
    for (const c of group.children) {
      if (c.type === 'required') required = true;
      if (c.type === 'formal_parameter') {
        const name = parameterName(c);
        if (name) params.set(name, parameterInfo(c, required));
        required = false;
      }
    }
  }
  return params;
}

// A constructor signature of the class: is it the unnamed one (no ".name"),
// and its parameter list.
function constructorOf(sig) {
  const kinds = ['constructor_signature', 'constant_constructor_signature',
    'factory_constructor_signature', 'redirecting_factory_constructor_signature'];
  if (!kinds.includes(sig.type)) return null;
  const unnamed = !sig.children.some((c) => c.type === '.');
  const list = firstOfType(sig, 'formal_parameter_list');
  return { unnamed, params: list ? namedParameters(list) : new Map() };
}

function newClassInfo(name, kind) {
  return { name, kind, superclass: null, mixins: [], members: new Map(),
    fieldTakesNull: new Map(), constructors: 0, unnamed: null };
}

function addMember(info, name, kind, assignable) {
  const old = info.members.get(name);
  info.members.set(name, {
    kinds: new Set([...(old ? old.kinds : []), kind]),
    assignable: (old ? old.assignable : false) || assignable,
  });
}

// Instance members and constructors declared in a class or mixin body.
function readBody(info, body) {
  for (const item of named(body)) {
    if (item.type !== 'declaration' && item.type !== 'method_signature') continue;
    const parts = named(item);
    if (item.children.some((p) => p.type === 'static')) continue;
    for (const p of parts) {
      const ctor = constructorOf(p);
      if (ctor) {
        info.constructors++;
        if (ctor.unnamed) info.unnamed = ctor.params;
        continue;
      }
      if (p.type === 'initialized_identifier_list') {
        // A final field can be assigned only when it is late and has no
        // initializer.
        const isFinal = item.children.some((q) => q.type === 'final_builtin' || q.type === 'const_builtin');
        const isLate = item.children.some((q) => q.type === 'late');
        const takesNull = typeTakesNull(item.children.filter((q) => q.startIndex < p.startIndex));
        for (const ident of named(p)) {
          const id = firstOfType(ident, 'identifier');
          const initialized = ident.children.some((q) => q.type === '=');
          if (id) {
            addMember(info, id.text, 'field', !isFinal || (isLate && !initialized));
            info.fieldTakesNull.set(id.text, takesNull);
          }
        }
      } else if (p.type === 'getter_signature') {
        addMember(info, p.childForFieldName('name').text, 'getter', false);
      } else if (p.type === 'setter_signature') {
        addMember(info, p.childForFieldName('name').text, 'setter', true);
      } else if (p.type === 'function_signature') {
        addMember(info, p.childForFieldName('name').text, 'method', false);
      }
    }
  }
}

// Classes, mixins and extensions of every .dart file below lib/ of the
// template. Extensions are kept by the type they extend.
async function readTemplate(parser, templateDir) {
  const lib = path.join(templateDir, 'lib');
  if (!fs.existsSync(lib)) throw new UsageError(`template has no lib folder: ${lib}`);
  const classes = new Map();
  const extensions = new Map();
  for (const file of dartFilesUnder(lib)) {
    const { tree } = parseFile(parser, file);
    for (const top of named(tree.rootNode)) {
      if (top.type === 'class_definition') {
        const info = newClassInfo(top.childForFieldName('name').text, 'class');
        const sup = top.childForFieldName('superclass');
        if (sup) {
          for (const c of named(sup)) {
            if (c.type === 'type_identifier') info.superclass = c.text;
            if (c.type === 'mixins') {
              info.mixins.push(...named(c).filter((m) => m.type === 'type_identifier').map((m) => m.text));
            }
          }
        }
        const body = top.childForFieldName('body');
        if (body) readBody(info, body);
        classes.set(info.name, info);
      } else if (top.type === 'mixin_declaration') {
        const id = firstOfType(top, 'identifier');
        const body = firstOfType(top, 'class_body');
        if (!id) continue;
        const info = newClassInfo(id.text, 'mixin');
        if (body) readBody(info, body);
        classes.set(info.name, info);
      } else if (top.type === 'extension_declaration') {
        const on = top.childForFieldName('class');
        const body = top.childForFieldName('body');
        if (!on || !body) continue;
        const info = newClassInfo(`extension on ${on.text}`, 'extension');
        readBody(info, body);
        if (!extensions.has(on.text)) extensions.set(on.text, []);
        extensions.get(on.text).push(info);
      }
    }
    tree.delete();
  }
  return { classes, extensions };
}

// Every instance member a class offers: its own, its mixins', its
// superclass chain's (as far as the template declares it), and those of
// extensions on any of them.
function allMembers(template, className) {
  const members = new Map(OBJECT_MEMBERS.map((m) => [m, { kinds: new Set(['method']), assignable: false }]));
  const merge = (from) => {
    for (const [name, m] of from) {
      const old = members.get(name);
      members.set(name, {
        kinds: new Set([...(old ? old.kinds : []), ...m.kinds]),
        assignable: (old ? old.assignable : false) || m.assignable,
      });
    }
  };
  const seen = new Set();
  const visit = (name) => {
    if (seen.has(name)) return;
    seen.add(name);
    const info = template.classes.get(name);
    for (const ext of template.extensions.get(name) || []) merge(ext.members);
    if (!info) return;
    if (info.superclass) visit(info.superclass);
    for (const m of info.mixins) visit(m);
    merge(info.members);
  };
  visit(className);
  return members;
}

// Whether the unnamed constructor's named parameter takes null: true, false,
// or null when the template does not tell (a class or field it does not
// declare, a type the checker does not read).
function parameterTakesNull(template, className, name) {
  const info = template.classes.get(className);
  const param = info?.unnamed?.get(name);
  if (!param) return null;
  if (param.from === 'this') return info.fieldTakesNull.get(name) ?? null;
  if (param.from === 'super') return info.superclass ? parameterTakesNull(template, info.superclass, name) : null;
  return param.takesNull;
}

// ---------------------------------------------------------------------------
// Props objects of a generated page.

// The class of a constructor call: "new C(...)" or "C(...)".
// Returns { cls, args } or null.
function constructorCall(node) {
  if (node.type === 'new_expression') {
    const type = firstOfType(node, 'type_identifier');
    const args = firstOfType(node, 'arguments');
    if (type && args && !node.children.some((c) => c.type === '.')) return { cls: type.text, args };
    return null;
  }
  if (node.type === 'identifier') {
    const next = node.nextSibling;
    if (next?.type !== 'selector') return null;
    const part = firstOfType(next, 'argument_part');
    const args = part && firstOfType(part, 'arguments');
    if (!args) return null;
    if (isSelectorTarget(node)) return null;
    return { cls: node.text, args };
  }
  return null;
}

// Is this identifier the name after a "." (foo.x), rather than a primary?
function isSelectorTarget(id) {
  const parent = id.parent;
  return parent != null && (parent.type === 'unconditional_assignable_selector' ||
    parent.type === 'conditional_assignable_selector' || parent.type === 'label');
}

// Declarations "C n = new C(...)" and "C n = C(...)": name -> { cls, node }.
function propsDeclarations(root, isPropsClass) {
  const found = [];
  const visit = (node) => {
    if (node.type === 'declaration') {
      const type = firstOfType(node, 'type_identifier');
      const list = firstOfType(node, 'initialized_identifier_list');
      if (type && list && isPropsClass(type.text)) {
        for (const ident of named(list)) {
          const parts = named(ident);
          const id = parts[0];
          const value = parts[1];
          if (id?.type !== 'identifier' || !value) continue;
          const call = constructorCall(value);
          if (call && call.cls === type.text) found.push({ name: id.text, cls: type.text, node: id });
        }
      }
    }
    for (const child of node.namedChildren) visit(child);
  };
  visit(root);
  return found;
}

// Uses of an object: "n.x", "n.x()", "n?.x" and "n.x = ...".
function memberUses(root, names) {
  const uses = [];
  const visit = (node) => {
    if (node.type === 'identifier' && names.has(node.text) && !isSelectorTarget(node)) {
      const next = node.nextSibling;
      let selector = null;
      if (next?.type === 'selector') {
        selector = firstOfType(next, 'unconditional_assignable_selector') ||
                   firstOfType(next, 'conditional_assignable_selector');
      } else if (next?.type === 'unconditional_assignable_selector' ||
                 next?.type === 'conditional_assignable_selector') {
        selector = next;
      }
      const member = selector && firstOfType(selector, 'identifier');
      if (member) {
        // "n.x = v" assigns x; "n.x.y = v" and "n.x[i] = v" assign what x
        // holds: only the last selector of the left side is assigned.
        const holder = node.parent;
        const assigned = holder?.type === 'assignable_expression' &&
          holder.parent?.type === 'assignment_expression' &&
          holder.parent.childForFieldName('left')?.id === holder.id &&
          holder.lastChild?.id === next.id;
        uses.push({ object: node.text, member: member.text, node: member, assigned });
      }
    }
    for (const child of node.namedChildren) visit(child);
  };
  visit(root);
  return uses;
}

// Constructor calls of template or props classes anywhere in a page.
function constructorCalls(root, isPropsClass) {
  const calls = [];
  const visit = (node) => {
    const call = (node.type === 'new_expression' || node.type === 'identifier') && constructorCall(node);
    if (call && isPropsClass(call.cls)) calls.push({ ...call, node });
    for (const child of node.namedChildren) visit(child);
  };
  visit(root);
  return calls;
}

function namedArguments(args) {
  return named(args).filter((a) => a.type === 'named_argument').map((a) => {
    const label = firstOfType(a, 'label');
    const value = named(a).find((c) => c.type !== 'label');
    return { name: firstOfType(label, 'identifier').text, node: label, isNull: value?.type === 'null_literal' };
  });
}

// The page files of a generated project: lib/pages/*.dart but the page
// template itself. A folder without lib/pages is searched whole.
function pageFiles(dir) {
  if (!fs.existsSync(dir)) throw new UsageError(`no such file or folder: ${dir}`);
  if (!fs.statSync(dir).isDirectory()) return [dir];
  const pages = path.join(dir, 'lib', 'pages');
  if (!fs.existsSync(pages)) return dartFilesUnder(dir);
  return dartFilesUnder(pages).filter((f) => path.basename(f) !== 'page.dart');
}

function checkPage(parser, template, file, report) {
  const { text, tree } = parseFile(parser, file);
  const isPropsClass = (c) => PROPS_CLASSES.has(c) || template.classes.has(c);
  // Problems are reported in the order of the page's text.
  const found = [];
  const say = (node, message) => {
    found.push({ index: node.startIndex, line: `${where(file, text, node).at}: ${message}` });
  };

  const objects = new Map();
  for (const d of propsDeclarations(tree.rootNode, isPropsClass)) {
    const old = objects.get(d.name);
    if (old && old.cls !== d.cls) {
      say(d.node, `object ${d.name} declared as ${old.cls} and as ${d.cls}`);
      continue;
    }
    objects.set(d.name, d);
    if (!template.classes.has(d.cls)) say(d.node, `object ${d.name}: class ${d.cls} not found in the template`);
  }

  const membersOf = new Map();
  const members = (cls) => {
    if (!membersOf.has(cls)) membersOf.set(cls, allMembers(template, cls));
    return membersOf.get(cls);
  };

  for (const use of memberUses(tree.rootNode, new Set(objects.keys()))) {
    const cls = objects.get(use.object).cls;
    if (!template.classes.has(cls)) continue;
    const m = members(cls).get(use.member);
    if (!m) {
      say(use.node, `object ${use.object} of class ${cls}: no member '${use.member}'`);
    } else if (use.assigned && !m.assignable) {
      say(use.node, `object ${use.object} of class ${cls}: member '${use.member}' cannot be assigned`);
    }
  }

  for (const call of constructorCalls(tree.rootNode, isPropsClass)) {
    const info = template.classes.get(call.cls);
    if (!info) continue;
    const holder = call.node.parent;
    const object = holder?.type === 'initialized_identifier' ? named(holder)[0].text : null;
    const who = object ? `object ${object} of class ${call.cls}` : `constructor call of class ${call.cls}`;
    // A class that declares no constructor has the default one, which takes
    // no argument.
    const params = info.unnamed || new Map();
    if (!info.unnamed && info.constructors > 0) {
      say(call.node, `${who}: the class has no unnamed constructor`);
      continue;
    }
    const passed = new Set();
    for (const arg of namedArguments(call.args)) {
      passed.add(arg.name);
      if (!params.has(arg.name)) {
        say(arg.node, `${who}: no named parameter '${arg.name}' in the constructor`);
      } else if (arg.isNull && parameterTakesNull(template, call.cls, arg.name) === false) {
        say(arg.node, `${who}: parameter '${arg.name}' does not take null`);
      }
    }
    for (const [name, { required }] of params) {
      if (required && !passed.has(name)) {
        say(call.node, `${who}: required parameter '${name}' not passed`);
      }
    }
  }
  tree.delete();
  found.sort((a, b) => a.index - b.index).forEach((f) => report(f.line));
  return objects.size;
}

async function runMembers(args) {
  let templateDir = null;
  const dirs = [];
  for (let i = 0; i < args.length; i++) {
    if (args[i] === '--template') {
      templateDir = args[++i];
      if (templateDir === undefined) throw new UsageError('--template needs a folder');
    } else {
      dirs.push(args[i]);
    }
  }
  if (!templateDir) throw new UsageError('members needs --template <template-dir>');
  if (dirs.length === 0) throw new UsageError('members needs at least one generated folder');

  const parser = await makeParser();
  const template = await readTemplate(parser, templateDir);
  const pages = dirs.flatMap(pageFiles);
  let problems = 0;
  let objects = 0;
  const report = (line) => { console.log(line); problems++; };
  for (const file of pages) objects += checkPage(parser, template, file, report);
  if (pages.length === 0) {
    console.log(`dartcheck members: no page file found in ${dirs.join(' ')}`);
    return 1;
  }
  console.log(`dartcheck members: ${pages.length} pages, ${objects} props objects, ` +
    `${template.classes.size} template classes, ${problems} problems`);
  return problems === 0 ? 0 : 1;
}

// ---------------------------------------------------------------------------
// Null assertions that flow analysis makes unnecessary.
//
// Only the plainest cases are found, so that nothing is reported that the
// analyzer would accept: the variable is a local or a parameter declared
// with an explicit nullable type (never late, never assigned after its
// declaration), and both the promoting "x!" (or null check) and the later
// "x!" stand in statements of one block, outside any closure or nested
// block. Promotions:
//   - a statement that always evaluates "x!" (no ?., ??, &&, || or ?: on
//     the way) promotes x for the statements after it;
//   - "if (x == null) return/throw ...;" without else promotes x after it;
//   - "if (x != null) { ... }" promotes x inside its block.

// Nodes through which a later "x!" is still in the statement's own scope.
const FLAT = new Set([
  'expression_statement', 'local_variable_declaration',
  'initialized_variable_definition', 'initialized_identifier',
  'initialized_identifier_list', 'return_statement', 'argument', 'arguments',
  'argument_part', 'named_argument', 'selector',
  'unconditional_assignable_selector', 'conditional_assignable_selector',
  'index_selector', 'parenthesized_expression', 'assignment_expression',
  'assignable_expression', 'equality_expression', 'relational_expression',
  'additive_expression', 'multiplicative_expression', 'logical_and_expression',
  'logical_or_expression', 'if_null_expression', 'conditional_expression',
  'list_literal', 'set_or_map_literal', 'pair', 'await_expression',
  'throw_expression', 'string_literal', 'template_substitution',
]);

// Of those, the ones whose operands are always evaluated.
const ALWAYS = new Set([...FLAT].filter((t) => ![
  'conditional_assignable_selector', 'logical_and_expression',
  'logical_or_expression', 'if_null_expression', 'conditional_expression',
].includes(t)));

// Null-aware tokens: what follows them in a chain may not run.
const NULL_AWARE = new Set(['?.', '?..', '?[', 'conditional_assignable_selector']);

function* descendants(node) {
  for (const c of node.children) {
    yield c;
    yield* descendants(c);
  }
}

// "x!" sites in a statement: the identifier x, as a variable (not ".x" or a
// label), directly followed by a "!" selector; only sites whose path up to
// the statement stays in `allowed`.
function bangSites(stmt, allowed) {
  const sites = [];
  for (const node of descendants(stmt)) {
    if (node.type !== 'identifier' || isSelectorTarget(node)) continue;
    const next = node.nextSibling;
    if (next?.type !== 'selector' || next.childCount !== 1 || next.child(0).type !== '!') continue;
    let up = node.parent;
    while (up && up.id !== stmt.id && allowed.has(up.type)) up = up.parent;
    if (up?.id === stmt.id && allowed.has(stmt.type)) sites.push(node);
  }
  return sites;
}

// The x of a condition "x == null" or "null == x" (op "==" or "!=").
function nullComparedName(cond, op) {
  if (cond?.type !== 'equality_expression') return null;
  const parts = named(cond);
  if (parts.length !== 3 || parts[1].text !== op) return null;
  if (parts[0].type === 'identifier' && parts[2].type === 'null_literal') return parts[0].text;
  if (parts[2].type === 'identifier' && parts[0].type === 'null_literal') return parts[2].text;
  return null;
}

// Condition and then-branch of an if statement without else.
function ifParts(stmt) {
  if (stmt.type !== 'if_statement' || stmt.children.some((c) => c.type === 'else')) return null;
  const parts = named(stmt);
  return parts.length === 2 ? { cond: parts[0], then: parts[1] } : null;
}

// Does a statement always leave the block: return or throw, alone or as the
// last statement of a block?
function alwaysExits(stmt) {
  if (stmt.type === 'block') {
    const last = named(stmt).at(-1);
    return last != null && alwaysExits(last);
  }
  if (stmt.type === 'return_statement') return true;
  return stmt.type === 'expression_statement' && named(stmt)[0]?.type === 'throw_expression';
}

// Names a declaration statement declares, each with "declared T?, not late".
function declaredNames(stmt) {
  const out = new Map();
  if (stmt.type !== 'local_variable_declaration') return out;
  const def = firstOfType(stmt, 'initialized_variable_definition');
  if (!def) {
    // Patterns and anything else: names unknown, never promotable here.
    for (const n of descendants(stmt)) if (n.type === 'identifier') out.set(n.text, false);
    return out;
  }
  const late = def.children.some((c) => c.type === 'late') || stmt.children.some((c) => c.type === 'late');
  let nullable = false;
  for (const c of def.children) {
    if (c.type === 'identifier') break;
    if (c.type === 'nullable_type') nullable = true;
    if (c.type === 'inferred_type') nullable = false;
  }
  // The first name stands directly in the definition, before its "=";
  // further names ("a = 1, b") each have their own initialized_identifier.
  const first = firstOfType(def, 'identifier');
  if (first) out.set(first.text, nullable && !late);
  for (const c of named(def)) {
    if (c.type !== 'initialized_identifier') continue;
    const id = named(c)[0];
    if (id?.type === 'identifier') out.set(id.text, nullable && !late);
  }
  return out;
}

// Plain parameters (not this./super.) of the function whose body is the
// block: name -> declared with a nullable type.
function parametersOf(block) {
  const out = new Map();
  const body = block.parent;
  let list = null;
  if (body?.type === 'function_expression_body') {
    list = firstOfType(body.parent, 'formal_parameter_list');
  } else if (body?.type === 'function_body') {
    let sig = body.previousNamedSibling;
    if (sig?.type === 'method_signature') sig = named(sig)[0];
    if (sig?.type === 'function_signature') list = firstOfType(sig, 'formal_parameter_list');
  }
  if (!list) return out;
  for (const p of descendants(list)) {
    if (p.type !== 'formal_parameter') continue;
    const id = p.childForFieldName('name') ||
      named(p).filter((c) => c.type === 'identifier').at(-1);
    if (!id || firstOfType(p, 'constructor_param') || firstOfType(p, 'super_formal_parameter')) continue;
    out.set(id.text, p.children.some((c) => c.type === 'nullable_type'));
  }
  return out;
}

// Is x assigned anywhere in a subtree ("x = ", "x ??= ", "x++", patterns)?
function assignedIn(root, x) {
  for (const n of descendants(root)) {
    if (n.type === 'assignable_expression') {
      const parts = n.children;
      if (parts.length === 1 && parts[0].type === 'identifier' && parts[0].text === x) return true;
    }
    if (n.type === 'pattern_assignment' &&
        [...descendants(n)].some((d) => d.type === 'identifier' && d.text === x)) return true;
  }
  return false;
}

// Can x be promoted at statement `index` of `block`: a nullable local
// declared before it in the block, or a nullable parameter of the function
// the block is the body of, and never assigned?
function promotable(block, index, x) {
  const stmts = named(block);
  for (let i = index - 1; i >= 0; i--) {
    const names = declaredNames(stmts[i]);
    if (names.has(x)) return names.get(x) && !assignedIn(block, x);
  }
  const params = parametersOf(block);
  return params.get(x) === true && !assignedIn(block, x);
}

function unneededBangs(root) {
  const found = [];
  for (const block of descendants(root)) {
    if (block.type !== 'block') continue;
    const promoted = new Set();
    // The block of "if (x != null) { ... }" starts with x promoted.
    const holder = block.parent;
    const outer = holder?.parent;
    const ifs = holder && ifParts(holder);
    if (ifs && ifs.then.id === block.id && outer?.type === 'block') {
      const x = nullComparedName(ifs.cond, '!=');
      const at = named(outer).findIndex((s) => s.id === holder.id);
      if (x && promotable(outer, at, x)) promoted.add(x);
    }
    named(block).forEach((stmt, index) => {
      for (const site of bangSites(stmt, FLAT)) {
        if (promoted.has(site.text)) found.push(site);
      }
      for (const x of declaredNames(stmt).keys()) promoted.delete(x);
      const candidates = [];
      if (![...descendants(stmt)].some((n) => NULL_AWARE.has(n.type))) {
        candidates.push(...bangSites(stmt, ALWAYS).map((s) => s.text));
      }
      const exit = ifParts(stmt);
      if (exit && alwaysExits(exit.then)) {
        const x = nullComparedName(exit.cond, '==');
        if (x) candidates.push(x);
      }
      for (const x of candidates) if (promotable(block, index, x)) promoted.add(x);
    });
  }
  return found;
}

const runBangs = (args) => checkFiles('bangs', args,
  (file, text, tree) => unneededBangs(tree.rootNode).map((site) => {
    const w = where(file, text, site);
    return `${w.at}: '${site.text}' is already non-null here: drop the '!' near: ${w.near}`;
  }),
  (files, badFiles, problems) => `${files} files, ${problems} problems`);

const USAGE = `usage: node check.mjs parse <dir-or-file>...
       node check.mjs members --template <template-dir> <generated-dir>...
       node check.mjs bangs <dir-or-file>...`;

async function main(argv) {
  const [command, ...args] = argv;
  try {
    if (command === 'parse') return await runParse(args);
    if (command === 'members') return await runMembers(args);
    if (command === 'bangs') return await runBangs(args);
    throw new UsageError(command ? `unknown command: ${command}` : 'no command given');
  } catch (e) {
    if (!(e instanceof UsageError)) throw e;
    console.error(`dartcheck: ${e.message}\n${USAGE}`);
    return 2;
  }
}

process.exitCode = await main(process.argv.slice(2));
