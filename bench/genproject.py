#!/usr/bin/env python3
"""Writes a seeded synthetic Quorvel project file for the benchmark.

    genproject.py --pages 500 --components 40 --seed 1 --out app.qvl

Every page holds about --components components (nested ones included) in
layouts nested up to --depth levels. The same seed and options always give
the same file.

Each component type has one maker in MAKERS: a function that takes the
generator and the component's name and returns the component's keys. A
layout's maker also takes the list of its already built children. Adding a
type is one maker and one line in MAKERS (plus LEAF_TYPES or LAYOUT_TYPES).
"""
import argparse
import base64
import json
import random
import struct
import sys
import zlib

# Types whose emitters build today; "--types all" adds the others.
BUILT_TYPES = ["preloader", "text", "icon", "divider",
               "container", "row", "grid", "column"]
# Types that only stand at fixed places of a page: an app bar is the page's
# first component, a navigation bar one of its top-level components.
PAGE_SLOT_TYPES = ["appbar", "nav"]
LAYOUT_TYPES = {"container", "row", "grid", "column"}

WORDS = ("apple bread cheese milk price cart order shelf basket fresh local "
         "market deal offer store item total sale daily green summer corner "
         "coffee tea juice honey butter cream bakery fruit label").split()
COLORS = ["Colors.teal", "Colors.black87", "Colors.grey", "Colors.white",
          "Colors.amber", "Colors.red.shade100", "Colors.green.shade100",
          "Colors.deepOrange", "Colors.blueGrey", "Colors.transparent",
          "Color(0xFFEEEEEE)", "Color(0xFF2196F3)"]
ICONS = ["star", "storefront", "shopping_cart", "home", "search", "person",
         "favorite", "settings", "local_offer", "info", "null"]
ALIGNS = ["center", "left", "right", "justify", "start", "end"]
WEIGHTS = ["bold", "normal", "400", "w600", "w300"]
OVERFLOWS = ["ellipsis", "fade", "clip", "visible"]
AXES = ["MainAxisAlignment.start", "MainAxisAlignment.center",
        "MainAxisAlignment.spaceBetween", "MainAxisAlignment.spaceAround",
        "MainAxisAlignment.end"]
KEYBOARDS = ["TextInputType.text", "TextInputType.number",
             "TextInputType.emailAddress", "TextInputType.phone"]
FITS = ["cover", "contain", "fill", "fitWidth", "none"]


class Gen:
    """Random values of the kinds the components hold, from one seeded RNG."""

    def __init__(self, seed, types, image_side):
        self.r = random.Random(seed)
        self.types = types
        self.image_side = image_side

    def pick(self, seq):
        return self.r.choice(seq)

    def flag(self, p_true=0.5):
        return self.r.random() < p_true

    def words(self, lo, hi):
        return " ".join(self.pick(WORDS) for _ in range(self.r.randint(lo, hi)))

    def sentence(self):
        s = self.words(2, 9)
        extra = self.pick(["", "", " $1.50", " (fresh)", ": \"new\"", " & more",
                           "\nsecond line", " it's here"])
        return s[:1].upper() + s[1:] + extra

    def size(self):
        # Sizes come as strings or numbers, as an editor writes them.
        v = self.pick([0, 4, 8, 12, 16, 24, 40, 60, 100, 120, 200, 320])
        return self.pick([str(v), v, "null"]) if v else self.pick(["0", 0])

    def box(self):
        # Padding and margin: one to four values, or none.
        return self.pick(["0", "4", "8", "16", "8,4", "4,8,4", "4,8,12,16",
                          4, 8, "null"])

    def border(self):
        # A width, or a shadow description (it holds a comma).
        return self.pick(["0", "1", "2", 1, "0,2,6", "0,4,8,1,#40000000"])

    def color(self):
        return self.pick(COLORS)

    def number(self):
        return self.pick([12, 14, 14.5, 16, 18, 20, 24, 32])

    def code(self, name):
        return self.pick([
            "print('" + name + " pressed');",
            "setState(() { counter++; });",
            "Navigator.pop(context);",
            "if (" + name + ".hide) { " + name + ".hide = false; }",
            "",
        ])

    def png_data_url(self):
        """A small valid PNG of random pixels, as a base64 data URL."""
        side = self.image_side
        rows = b"".join(b"\x00" + bytes(self.r.getrandbits(8)
                                        for _ in range(side * 3))
                        for _ in range(side))

        def chunk(tag, data):
            body = tag + data
            return (struct.pack(">I", len(data)) + body
                    + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF))

        png = (b"\x89PNG\r\n\x1a\n"
               + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 2, 0, 0, 0))
               + chunk(b"IDAT", zlib.compress(rows, 6))
               + chunk(b"IEND", b""))
        return "data:image/png;base64," + base64.b64encode(png).decode("ascii")


# ---- makers: one per component type ----------------------------------------

def make_preloader(g, name):
    return {"name": name, "align": g.pick(ALIGNS), "padding": g.box(),
            "width": g.size(), "height": g.size(), "hide": g.flag(0.1),
            "color": g.color()}


def make_text(g, name):
    return {"name": name, "text": g.sentence(), "height": g.pick([1, 1.2, 1.5]),
            "color": g.color(), "hide": g.flag(0.1), "softWrap": g.flag(0.8),
            "align": g.pick(ALIGNS), "font": g.pick(["null", "'Roboto'"]),
            "maxLine": g.pick([1, 2, 3, 4]), "overflow": g.pick(OVERFLOWS),
            "size": g.number(), "weight": g.pick(WEIGHTS)}


def make_icon(g, name):
    return {"name": name, "size": g.number(), "padding": g.box(),
            "align": g.pick(ALIGNS), "hide": g.flag(0.1), "color": g.color(),
            "icon": g.pick(ICONS)}


def make_divider(g, name):
    return {"name": name, "color": g.color(), "hide": g.flag(0.1),
            "thickness": g.pick([0.5, 1, 2]), "height": g.pick([2, 8, 16, 24]),
            "endIndent": g.pick([0, 8, 24]), "indent": g.pick([0, 8, 24])}


def make_container(g, name, children):
    return {"name": name, "hide": g.flag(0.1), "borderRadius": g.size(),
            "border": g.border(), "bgColor": g.color(), "borderColor": g.color(),
            "padding": g.box(), "width": g.size(), "height": g.size(),
            "margin": g.box(), "child": children[0] if children else "null"}


def make_row(g, name, children):
    return {"name": name, "children": children, "hide": g.flag(0.1),
            "scrollable": g.flag(), "axis": g.pick(AXES), "padding": g.box(),
            "margin": g.box(), "bgColor": g.color(), "width": g.size(),
            "height": g.size(), "border": g.border(), "borderColor": g.color(),
            "borderRadius": g.size()}


def make_grid(g, name, children):
    return {"name": name, "children": children, "hide": g.flag(0.1),
            "padding": g.box(), "margin": g.box(), "bgColor": g.color(),
            "border": g.border(), "borderColor": g.color(),
            "column": g.pick([2, 3, 4]), "childAspectRatio": g.pick([1, 1.5, 2.5]),
            "borderRadius": g.size()}


def make_column(g, name, children):
    return {"name": name, "children": children, "hide": g.flag(0.1),
            "align": g.pick(ALIGNS), "padding": g.box(), "margin": g.box(),
            "bgColor": g.color(), "width": g.size(), "height": g.size(),
            "border": g.border(), "borderColor": g.color(),
            "borderRadius": g.size()}


def make_appbar(g, name):
    actions = [{"icon": g.pick(ICONS[:-1]), "tooltip": g.words(1, 2),
                "onPressed": g.code(name)} for _ in range(g.r.randint(0, 3))]
    return {"actions": actions, "name": name, "title": g.words(1, 3).title(),
            "color": g.color(), "textColor": g.color(), "hide": False,
            "back": g.flag()}


def make_nav(g, name):
    items = [{"icon": g.pick(ICONS[:-1]), "label": g.words(1, 1).title()}
             for _ in range(g.r.randint(2, 5))]
    return {"items": items, "name": name, "color": g.color(),
            "bgColor": g.color(), "index": 0, "hide": False,
            "unselectedItemColor": g.color(), "onTap": g.code(name)}


def make_image(g, name):
    online = g.flag(0.5)
    image = ("https://example.com/img/" + g.pick(WORDS) + ".jpg" if online
             else g.png_data_url())
    return {"name": name, "isOnline": online, "image": image,
            "padding": g.pick(["0", "4", "8"]), "hide": g.flag(0.1),
            "align": g.pick(ALIGNS), "width": g.size(), "height": g.size(),
            "fit": g.pick(FITS)}


def make_button(g, name):
    return {"name": name, "height": g.pick(["40", "48", "null"]),
            "width": g.pick(["120", "200", "null"]), "size": g.number(),
            "icon": g.pick(ICONS[:-1]), "text": g.words(1, 3).title(),
            "padding": g.box(), "margin": g.box(), "hide": g.flag(0.1),
            "color": g.color(), "bgColor": g.color(), "borderRadius": g.size(),
            "noIcon": g.flag(0.3), "noText": g.flag(0.1),
            "onPressed": g.code(name), "onLongPress": g.code(name)}


def make_circle_button(g, name):
    return {"name": name, "size": g.number(), "icon": g.pick(ICONS[:-1]),
            "padding": g.box(), "hide": g.flag(0.1), "color": g.color(),
            "bgColor": g.color(), "onPressed": g.code(name),
            "onLongPress": g.code(name)}


def make_toggle(g, name):
    return {"name": name, "hide": g.flag(0.1), "color": g.color(),
            "activeColor": g.color(), "bgColor": g.color(),
            "maxLine": g.pick([1, 2]), "text": g.sentence(), "padding": g.box(),
            "size": g.number(), "enabled": g.flag(0.9), "state": g.flag(),
            "onChanged": g.code(name)}


def make_input(g, name):
    return {"name": name, "labelText": g.words(1, 2).title(),
            "outlined": g.flag(), "margin": g.box(), "align": g.pick(ALIGNS),
            "readOnly": g.flag(0.1), "autocorrect": g.flag(), "iconColor": g.color(),
            "hide": g.flag(0.1), "enabled": g.flag(0.9), "password": g.flag(0.2),
            "hintText": g.sentence(), "color": g.color(), "borderColor": g.color(),
            "borderDisableColor": g.color(), "borderFocusedColor": g.color(),
            "maxLength": g.pick([20, 50, 200]), "font": g.pick(["null", "'Roboto'"]),
            "bgColor": g.color(), "size": g.number(), "icon": g.pick(ICONS),
            "cursorColor": g.color(), "prefix": g.pick(["", "$", "+1"]),
            "suffix": g.pick(["", "kg", ".00"]), "keyboardType": g.pick(KEYBOARDS),
            "weight": g.pick(WEIGHTS), "maxLine": g.pick([1, 3]),
            "iconSize": g.number(), "labelColor": g.color(), "labelSize": g.number(),
            "prefixColor": g.color(), "prefixSize": g.number(),
            "suffixColor": g.color(), "suffixSize": g.number(),
            "onFocus": g.code(name), "onBlur": g.code(name), "onTap": g.code(name),
            "onChanged": "print(value);"}


def make_dropdown(g, name):
    values = [g.pick(WORDS) for _ in range(g.r.randint(2, 6))]
    return {"name": name, "values": ",".join(values), "trailingSize": 24,
            "trailingColor": g.color(), "title": g.words(1, 3).title(),
            "placeholder": "Choose one", "padding": g.box(),
            "modalTitle": g.words(1, 2).title(), "hint": g.sentence(),
            "hide": g.flag(0.1), "isTwoLine": g.flag(), "searchable": g.flag(),
            "multiple": g.flag(0.3), "isLoading": False, "enabled": g.flag(0.9),
            "modalColor": g.color(), "modalBgColor": g.pick(["null", "Colors.white"]),
            "iconColor": g.color(), "color": g.color(), "iconSize": g.number(),
            "options": [{"value": v, "title": v.title()} for v in values],
            "width": g.pick([200, "null"]), "trailing": "arrow_drop_down",
            "icon": g.pick(ICONS[:-1]), "value": values[0],
            "onChanged": g.code(name)}


MAKERS = {
    "preloader": make_preloader, "text": make_text, "icon": make_icon,
    "divider": make_divider, "container": make_container, "row": make_row,
    "grid": make_grid, "column": make_column,
    "appbar": make_appbar, "nav": make_nav, "image": make_image,
    "button": make_button, "circle_button": make_circle_button,
    "toggle": make_toggle, "input": make_input, "dropdown": make_dropdown,
}
ALL_TYPES = list(MAKERS)


# ---- page structure ---------------------------------------------------------

class PageBuilder:
    def __init__(self, g, max_depth):
        self.g = g
        self.max_depth = max_depth
        self.count = 0
        self.leaves = [t for t in g.types
                       if t not in LAYOUT_TYPES and t not in PAGE_SLOT_TYPES]
        self.layouts = [t for t in g.types if t in LAYOUT_TYPES]

    def component(self, ctype, children=None):
        self.count += 1
        name = self.g.pick(WORDS) + ctype.title().replace("_", "") + str(self.count)
        maker = MAKERS[ctype]
        keys = maker(self.g, name) if children is None else maker(self.g, name, children)
        return {"type": ctype, **keys}

    def split(self, budget):
        """Splits a budget of components into group sizes: mostly single
        components, some small subtrees, now and then a big one."""
        parts = []
        while budget > 0:
            roll = self.g.r.random()
            size = 1 if roll < 0.55 else (self.g.r.randint(2, 6) if roll < 0.9
                                          else self.g.r.randint(7, 20))
            size = min(size, budget)
            parts.append(size)
            budget -= size
        return parts

    def tree(self, budget, depth):
        """One component whose subtree holds exactly `budget` components;
        depth 1 is a page's top level."""
        if budget == 1 or depth >= self.max_depth or not self.layouts:
            return self.component(self.g.pick(self.leaves))
        options = [t for t in self.layouts
                   if t != "container" or budget == 2 or depth + 1 < self.max_depth]
        ctype = self.g.pick(options or ["column"])
        if ctype == "container":
            return self.component(ctype, [self.tree(budget - 1, depth + 1)])
        if depth + 1 >= self.max_depth:
            parts = [1] * (budget - 1)
        else:
            parts = self.split(budget - 1)
        children = [self.tree(n, depth + 1) for n in parts]
        if ctype in ("row", "grid") and self.g.flag(0.15):
            children.insert(self.g.r.randint(0, len(children)), "null")
        return self.component(ctype, children)

    def visual(self, budget, title):
        """The page's top-level components: a title text first (the benchmark
        edits it to change one page), then the rest of the budget."""
        first = []
        if "appbar" in self.g.types:
            first.append(self.component("appbar"))
            budget -= 1
        head = self.component("text")
        head["text"] = title
        first.append(head)
        budget -= 1
        nav = "nav" in self.g.types and budget > 0
        rest = [self.tree(n, 1) for n in self.split(max(budget - nav, 0))]
        if nav:
            rest.insert(self.g.r.randint(0, len(rest)), self.component("nav"))
        return first + rest


def page_name(i):
    return WORDS[i % len(WORDS)] + "Page" + str(i)


def make_project(pages, components, seed, types, depth=4, image_side=24):
    g = Gen(seed, types, image_side)
    out = []
    for i in range(pages):
        b = PageBuilder(g, depth)
        out.append({
            "name": page_name(i),
            "safeArea": g.flag(0.7),
            "scrollable": g.flag(0.6),
            "padding": g.pick(["16", "8,4", "1,2,3,4", "null", 8]),
            "align": g.pick(["center", "left", "right", "null"]),
            "children": {"visual": b.visual(components, "Title of page " + str(i))},
        })
    project = {
        "name": "Bench Shop", "appColor": "Colors.teal", "version": "1.0.0",
        "bgColor": "Colors.white", "textColor": "Colors.black87",
        "country": "US", "lang": "en", "isDark": False, "isRTL": False,
        "mainPage": 0, "icon": "assets/images/sample.jpg",
    }
    return {"project": project, "pages": out}


def dump(doc, path, indent=2):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        json.dump(doc, f, indent=indent, ensure_ascii=False)
        f.write("\n")


def parse_types(text):
    if text == "built":
        return list(BUILT_TYPES)
    if text == "all":
        return list(ALL_TYPES)
    types = [t for t in text.split(",") if t]
    unknown = [t for t in types if t not in MAKERS]
    if unknown:
        raise SystemExit("unknown component types: " + ", ".join(unknown))
    if not any(t not in LAYOUT_TYPES and t not in PAGE_SLOT_TYPES for t in types):
        raise SystemExit("--types needs at least one leaf type (e.g. text)")
    if "text" not in types:
        types.append("text")  # every page's first component is a title text
    return types


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--pages", type=int, default=10)
    ap.add_argument("--components", type=int, default=40,
                    help="components per page, nested ones included")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--depth", type=int, default=4, help="deepest nesting level")
    ap.add_argument("--types", default="built",
                    help="'built' (types with an emitter today), 'all', or a "
                         "comma list of types")
    ap.add_argument("--image-side", type=int, default=24,
                    help="side in pixels of embedded PNG pictures")
    ap.add_argument("--indent", type=int, default=2)
    ap.add_argument("--out", required=True)
    a = ap.parse_args(argv)
    doc = make_project(a.pages, a.components, a.seed, parse_types(a.types),
                       a.depth, a.image_side)
    dump(doc, a.out, a.indent)
    return 0


if __name__ == "__main__":
    sys.exit(main())
