#!/usr/bin/env python3
"""Turns the text catalogue (app/l10n/catalogue/*.tsv) into the AppLocalizations getters and methods.

Run by hand after editing the catalogue; the output under app/l10n/generated is committed:

    python3 tools/l10n_gen/l10n_gen.py            # write the generated files
    python3 tools/l10n_gen/l10n_gen.py --check    # only validate, and fail when the output is stale

Catalogue rows (tab-separated, first line is the header, lines starting with "#" are section comments):

    key  args  en  pt  es  en_one  pt_one  es_one

- key: the member's name; a C++ keyword gets a trailing underscore (delete -> delete_).
- args: empty for a getter, else "name:text" or "name:int" items joined by ",", in call order.
- {n} in a text stands for the n-th argument; "\\n" is a line break, "\\t" a tab, "\\\\" a backslash.
- A counting method fills the three *_one columns: the singular is chosen exactly when its first int
  argument is 1. A language that has one form for every count repeats the same text.

Each catalogue file becomes a small class (<Name>Texts: a header with its declarations and a .cpp with one
literal table per language), and generated/all_texts.h joins them as the bases of l10n::AllTexts, which
AppLocalizations derives from. Many small bases instead of one class with thousands of members keeps every file
that includes AppLocalizations cheap to compile, and the .cpp files build in parallel.
"""

import argparse
import pathlib
import re
import shutil
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
CATALOGUE = ROOT / "app" / "l10n" / "catalogue"
GENERATED = ROOT / "app" / "l10n" / "generated"
ALL_TEXTS = "all_texts.h"
COLUMNS = ["key", "args", "en", "pt", "es", "en_one", "pt_one", "es_one"]

CPP_RESERVED = set(
    """alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t char32_t
    class compl concept const consteval constexpr constinit const_cast continue co_await co_return co_yield
    decltype default delete do double dynamic_cast else enum explicit export extern false float for friend
    goto if inline int long mutable namespace new noexcept not not_eq nullptr operator or or_eq private
    protected public register reinterpret_cast requires return short signed sizeof static static_assert
    static_cast struct switch template this thread_local throw true try typedef typeid typename union
    unsigned using virtual void volatile wchar_t while xor xor_eq
    emit signals slots foreach forever Q_EMIT Q_SIGNALS Q_SLOTS""".split()
)
# Members of AppLocalizations written by hand; a catalogue key must not take one of these names.
HAND_WRITTEN = {
    "locale", "isPortuguese", "isSpanish", "isPortugueseOrSpanish", "of", "current",
    "setCurrentLocale", "clearCurrent", "forLocale", "forLanguageTag", "formatShortDate",
    "translateProjectType", "isEnglish", "bankStatementCategory",
    "bankStatementLineStatus", "triggerEventLabel", "installmentsCountLabel", "daysInStage", "notifDueOffset",
    "signupTypeHomeownerBenefits", "signupTypeSubBenefits", "signupTypeContractorBenefits", "jobStepLabel",
    "generatingLinkPhrases", "companycamTokenDialogDesc", "bankStatementMatchedType", "bankStatementPaymentField",
    "cardFieldLabel", "nItemsCount",
}
PLACEHOLDER = re.compile(r"\{(\d+)\}")


class CatalogueError(Exception):
    pass


def unescape(text):
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            nxt = text[i + 1]
            out.append({"n": "\n", "t": "\t", "\\": "\\"}.get(nxt, "\\" + nxt))
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def cpp_literal(text):
    body = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\t", "\\t")
    # "??x" would be read as a trigraph by older compilers; "\?" keeps the characters as written.
    body = body.replace("??", "?\\?")
    return 'u"' + body + '"'


def utf16_length(text):
    return len(text.encode("utf-16-le")) // 2


class Row:
    def __init__(self, path, line_no, fields):
        self.where = f"{path.name}:{line_no}"
        self.key = fields["key"]
        self.args = []
        if fields["args"]:
            for item in fields["args"].split(","):
                name, _, kind = item.strip().partition(":")
                if kind not in ("text", "int") or not re.fullmatch(r"[a-z][A-Za-z0-9]*", name):
                    raise CatalogueError(f"{self.where}: bad argument '{item}'")
                self.args.append((name, kind))
        self.texts = {lang: unescape(fields[lang]) for lang in ("en", "pt", "es")}
        self.ones = {lang: unescape(fields[lang + "_one"]) for lang in ("en", "pt", "es")}
        self.counting = any(self.ones.values())

    def validate(self):
        if not re.fullmatch(r"[a-z][A-Za-z0-9]*_?", self.key):
            raise CatalogueError(f"{self.where}: bad key '{self.key}'")
        if self.key in HAND_WRITTEN:
            raise CatalogueError(f"{self.where}: key '{self.key}' is a hand-written member's name")
        for lang in ("en", "pt", "es"):
            if not self.texts[lang]:
                raise CatalogueError(f"{self.where}: '{self.key}' has no {lang} text")
        if self.counting:
            if not all(self.ones.values()):
                raise CatalogueError(f"{self.where}: '{self.key}' needs a singular in every language")
            if not any(kind == "int" for _, kind in self.args):
                raise CatalogueError(f"{self.where}: counting '{self.key}' has no int argument")
        for text in list(self.texts.values()) + [t for t in self.ones.values() if t]:
            for number in PLACEHOLDER.findall(text):
                if not self.args or int(number) < 1 or int(number) > len(self.args):
                    raise CatalogueError(f"{self.where}: '{self.key}' uses {{{number}}} without that argument")

    @property
    def member(self):
        # A key that is a C++ keyword (or a Qt keyword macro) gets a trailing underscore: delete -> delete_.
        return self.key + "_" if self.key in CPP_RESERVED else self.key

    def declaration(self):
        params = ", ".join(("const QString& " if kind == "text" else "int ") + name for name, kind in self.args)
        return f"QString {self.member}({params}) const;"


def read_catalogue(path):
    rows = []
    lines = path.read_text(encoding="utf-8").split("\n")
    if lines[0].split("\t") != COLUMNS:
        raise CatalogueError(f"{path.name}: the header must be {' '.join(COLUMNS)}")
    for line_no, line in enumerate(lines[1:], start=2):
        if not line.strip() or line.startswith("#"):
            continue
        cells = line.split("\t")
        if len(cells) > len(COLUMNS):
            raise CatalogueError(f"{path.name}:{line_no}: {len(cells)} columns")
        cells += [""] * (len(COLUMNS) - len(cells))
        row = Row(path, line_no, dict(zip(COLUMNS, cells)))
        row.validate()
        rows.append(row)
    return rows


def header_comment(source):
    return (f"// Generated by tools/l10n_gen/l10n_gen.py from app/l10n/catalogue/{source}.\n"
            "// Do not edit by hand: change the catalogue and run the generator again.\n")


def class_name(path):
    return "".join(part.capitalize() for part in path.stem.split("_")) + "Texts"


def render_header(path, rows):
    name = class_name(path)
    out = ["#pragma once", "", header_comment(path.name), "#include <QString>", "", "namespace hm::l10n {", "",
           f"// Texts of {path.stem.replace('_', ' ')}; a base of AppLocalizations, reached through it.",
           f"class {name} {{", "public:"]
    for row in rows:
        out.append("    " + row.declaration())
    out += ["", "protected:", f"    {name}() = default;", "};", "", "}  // namespace hm::l10n", ""]
    return "\n".join(out)


def render_source(path, rows):
    # Row numbers: the texts of every row first, then the singular texts of counting rows.
    english, portuguese, spanish, labels = [], [], [], []
    singular_row = {}
    for row in rows:
        english.append(row.texts["en"]); portuguese.append(row.texts["pt"]); spanish.append(row.texts["es"])
        labels.append(row.key)
    for row in rows:
        if row.counting:
            singular_row[row.key] = len(english)
            english.append(row.ones["en"]); portuguese.append(row.ones["pt"]); spanish.append(row.ones["es"])
            labels.append(row.key + " (one)")

    name = class_name(path)
    out = [header_comment(path.name), '#include "l10n/app_localizations.h"', '#include "l10n/text_table.h"', "",
           "namespace hm::l10n {", "", "namespace {", ""]
    # Plain (pointer, length) pairs: a QStringView per literal would instantiate its array constructor once per
    # distinct length, which dominates the compile time of these files.
    for table_name, column in (("kEnglish", english), ("kPortuguese", portuguese), ("kSpanish", spanish)):
        out.append(f"constexpr Literal {table_name}[] = {{")
        for label, text in zip(labels, column):
            out.append(f"    {{{cpp_literal(text)}, {utf16_length(text)}}},  // {label}")
        out.append("};")
        out.append("")
    out += ["constexpr TextTable kTable{kEnglish, kPortuguese, kSpanish};", "",
            f"const AppLocalizations& owner(const {name}& texts) {{ return static_cast<const AppLocalizations&>(texts); }}",
            "", "}  // namespace", ""]

    for index, row in enumerate(rows):
        params = ", ".join(("const QString& " if kind == "text" else "int ") + name for name, kind in row.args)
        signature = f"QString {name}::{row.member}({params}) const"
        if not row.args:
            out.append(f"{signature} {{ return literalFor(owner(*this), kTable, {index}); }}")
            continue
        values = ", ".join(name if kind == "text" else f"QString::number({name})" for name, kind in row.args)
        if row.counting:
            count = next(name for name, kind in row.args if kind == "int")
            chosen = f"{count} == 1 ? {singular_row[row.key]} : {index}"
        else:
            chosen = str(index)
        out.append(f"{signature} {{")
        out.append(f"    return formatFor(owner(*this), kTable, {chosen}, {{{values}}});")
        out.append("}")
    out += ["", "}  // namespace hm::l10n", ""]
    return "\n".join(out)


def render_all_texts(catalogues):
    out = ["#pragma once", "", header_comment("*.tsv")]
    out += [f'#include "l10n/generated/{path.stem}.h"' for path, _ in catalogues]
    out += ["", "namespace hm::l10n {", "", "// Every generated text class, joined as the base of AppLocalizations.",
            "class AllTexts"]
    bases = [f"public {class_name(path)}" for path, _ in catalogues]
    out.append("    : " + ",\n      ".join(bases) + " {")
    out += ["protected:", "    AllTexts() = default;", "};", "", "}  // namespace hm::l10n", ""]
    return "\n".join(out)


def clang_format(files):
    tool = shutil.which("clang-format")
    if tool and files:
        subprocess.run([tool, "-i", f"--style=file:{ROOT / '.clang-format'}", *map(str, files)], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="validate only; fail when the output is stale")
    options = parser.parse_args()

    catalogues = []
    seen = {}
    try:
        for path in sorted(CATALOGUE.glob("*.tsv")):
            rows = read_catalogue(path)
            for row in rows:
                if row.key in seen:
                    raise CatalogueError(f"{row.where}: '{row.key}' already defined at {seen[row.key]}")
                seen[row.key] = row.where
            catalogues.append((path, rows))
    except CatalogueError as error:
        print(f"catalogue error: {error}", file=sys.stderr)
        return 1

    outputs = {}
    for path, rows in catalogues:
        outputs[GENERATED / (path.stem + ".h")] = render_header(path, rows)
        outputs[GENERATED / (path.stem + ".cpp")] = render_source(path, rows)
    outputs[GENERATED / ALL_TEXTS] = render_all_texts(catalogues)

    if options.check:
        scratch = GENERATED.parent / ".l10n_gen_check"
        scratch.mkdir(exist_ok=True)
        try:
            stale = []
            for target, text in outputs.items():
                probe = scratch / target.name
                probe.write_text(text, encoding="utf-8")
                clang_format([probe])
                if not target.exists() or target.read_text(encoding="utf-8") != probe.read_text(encoding="utf-8"):
                    stale.append(target.name)
        finally:
            shutil.rmtree(scratch)
        if stale:
            print("stale generated files: " + ", ".join(stale), file=sys.stderr)
            return 1
        print(f"catalogue ok: {len(seen)} keys in {len(catalogues)} files")
        return 0

    GENERATED.mkdir(parents=True, exist_ok=True)
    wanted = set(outputs)
    for old in GENERATED.glob("*"):
        if old not in wanted:
            old.unlink()
    for target, text in outputs.items():
        target.write_text(text, encoding="utf-8")
    clang_format(list(outputs))
    print(f"wrote {len(outputs)} files for {len(seen)} keys")
    return 0


if __name__ == "__main__":
    sys.exit(main())
