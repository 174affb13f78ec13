/*
 * Takes pictures, fonts and words from npm packages and turns the pictures and words into SVG
 * symbols. symbol and fontFile first go through install, which lets one thread run npm while
 * others wait, and then read below the install folder. symbol goes on by kind to one of four
 * makers, each of which returns a symbol or reports a problem and returns an empty string. The
 * table of objects is filled once on first use, and the typeface is made and used under a mutex.
 */
#include "tools/bake/art/library.h"

#include "tools/bake/art/lettering.h"
#include "tools/bake/art/woff2.h"
#include "tools/bake/core/files.h"
#include "tools/bake/core/text.h"

#include <algorithm>
#include <fmt/format.h>
#include <rapidjson/document.h>

namespace kestrune::bake {
namespace {

const std::string objectFile = "/node_modules/@iconify-json/fluent-emoji/icons.json";
const std::string glyphFolder = "/node_modules/@phosphor-icons/core/assets/";
const std::string flagFolder = "/node_modules/circle-flags/flags/";
const std::string typefaceFolder = "/node_modules/@expo-google-fonts/m-plus-rounded-1c/";

/// Ids get a prefix, since those of two packaged pictures may be the same.
std::string symbolOf(const std::string& id, int side, std::string body)
{
    // With the id sun, id="a" becomes id="suna" and url(#a) becomes url(#suna), so a reference
    // still meets its target. The symbol's own id is put in afterwards and stays as given.
    for (const std::string marker : {"id=\"", "url(#", "href=\"#"})
        body = replaced(std::move(body), marker, marker + id);
    return fmt::format(R"(<symbol id="{0}" viewBox="0 0 {1} {1}" overflow="visible">{2}</symbol>)", id, side, body);
}

std::string insideOf(const std::string& svg)
{
    // The first > has to be the end of the svg tag, so nothing may stand before that tag. Its
    // attributes are dropped; the view comes from the side that the caller passes to symbolOf.
    const size_t start = svg.find('>') + 1;
    return svg.substr(start, svg.rfind("</svg>") - start);
}

std::string reportMissing(const Element& import, std::vector<std::string> names, Problems& problems)
{
    for (std::string& name : names)
        name = replaced(name, ".svg", "");
    const std::string name = import.get("name");
    problems.add(import.place, "no " + import.get("kind") + " is named \"" + name + '"' + suggestions(name, names));
    return {};
}

} // namespace

// mDigest is read from below mSourceDir, so it has to stay declared after it. A missing lock file
// counts as empty text.
Library::Library(const Settings& settings)
    : mSourceDir(settings.contentDir + "/art"), mInstallDir(settings.workDir() + "/packages"),
      mDigest(fingerprint({readFile(mSourceDir + "/package-lock.json").value_or("")}))
{}

// Stands here because unique_ptr needs the complete Lettering type to delete it, and the header
// only declares that type.
Library::~Library() = default;

// A failed installation is not tried again by this object. Later calls hand out the stored
// problems, which are only read once call_once has returned.
bool Library::install(Problems& problems)
{
    std::call_once(mInstalled, [this] { runInstaller(); });
    problems.add(mInstallProblems);
    return mInstallProblems.empty();
}

void Library::runInstaller()
{
    const std::string stamp = mInstallDir + "/node_modules/installed.txt";
    // The stamp holds the digest of the lock file, so a changed lock installs again. It is written
    // only after npm succeeds, and it lies in node_modules, which npm ci deletes first, so a
    // broken installation does not pass for a finished one.
    if (readFile(stamp) == mDigest) return;
    for (const char* file : {"/package.json", "/package-lock.json"})
        writeFile(mInstallDir + file, readFile(mSourceDir + file).value_or(""));
    const std::string log = mInstallDir + "/npm.log";
    if (runProgram({"npm", "ci", "--prefix", mInstallDir, "--ignore-scripts", "--no-audit", "--no-fund"}, log))
        writeFile(stamp, mDigest);
    else
        mInstallProblems.add({mSourceDir + "/package-lock.json"}, "npm could not install these packages; see " + log);
}

std::string Library::symbol(const Element& import, const std::string& id, Problems& problems)
{
    if (!install(problems)) return {};
    const std::string kind = import.get("kind");
    if (kind == "object") return object(import, id, problems);
    if (kind == "glyph") return glyph(import, id, problems);
    if (kind == "flag") return flag(import, id, problems);
    return label(import, id, problems);
}

std::string Library::fontFile(const std::string& file, Problems& problems)
{
    if (!install(problems)) return {};
    const std::string path = mInstallDir + "/node_modules/" + file;
    auto bytes = readFile(path);
    if (bytes && path.ends_with(".woff2")) bytes = unpackedWoff2(*bytes);
    if (!bytes) problems.add({path}, "cannot be read");
    return bytes.value_or("");
}

void Library::loadObjects()
{
    // ParseInsitu decodes within text and the document's strings point into it, so text has to
    // outlive set; mObjects keeps copies. After a parse error the table stays empty and every
    // object is reported as missing.
    std::string text = readFile(mInstallDir + objectFile).value_or("");
    rapidjson::Document set;
    if (set.ParseInsitu(text.data()).HasParseError()) return;
    for (const auto& icon : set["icons"].GetObject())
        mObjects[icon.name.GetString()] = icon.value["body"].GetString();
}

std::string Library::object(const Element& import, const std::string& id, Problems& problems)
{
    // After this the table is only read, so the search needs no lock.
    std::call_once(mObjectsLoaded, [this] { loadObjects(); });
    const auto found = mObjects.find(import.get("name"));
    return found == mObjects.end() ? reportMissing(import, namesIn(mObjects), problems)
                                   : symbolOf(id, 32, found->second);
}

std::string Library::glyph(const Element& import, const std::string& id, Problems& problems) const
{
    // The filled forms of these are solid blocks that are hard to recognise.
    static const auto strokes =
        wordsOf("x plus minus check equals list dots-three translate wifi-high cell-signal-full");
    const std::string name = import.get("name");
    const std::string weight = import.get("weight", std::ranges::count(strokes, name) ? "bold" : "fill");
    // The name x gives bold/x-bold.svg, heart gives fill/heart-fill.svg, and heart with the weight
    // regular gives regular/heart.svg.
    const std::string file = weight + '/' + name + (weight == "regular" ? "" : '-' + weight) + ".svg";
    if (const auto svg = readFile(mInstallDir + glyphFolder + file)) return symbolOf(id, 256, insideOf(*svg));
    return reportMissing(import, filesBelow(mInstallDir + glyphFolder + "regular"), problems);
}

std::string Library::flag(const Element& import, const std::string& id, Problems& problems) const
{
    std::string code = import.get("name");
    // GB finds gb.svg. The parameter is unsigned because a negative char can be outside what
    // tolower accepts.
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (const auto svg = readFile(mInstallDir + flagFolder + code + ".svg")) return symbolOf(id, 512, insideOf(*svg));
    return reportMissing(import, {}, problems);
}

std::string Library::label(const Element& import, const std::string& id, Problems& problems)
{
    // The lock covers the use of mLettering as well as its creation, so threads outline words one
    // at a time.
    const std::lock_guard lock(mLetteringLock);
    if (!mLettering) mLettering = std::make_unique<Lettering>(mInstallDir + typefaceFolder);
    const double height = import.number("height");
    const double size = import.number("font", height * 0.8);
    const auto outline = mLettering->outline(import.text, size, static_cast<int>(import.number("weight", 600)));
    if (!outline) {
        problems.add(import.place, "the typeface cannot write \"" + import.text + '"');
        return {};
    }
    // The view is as high as the box, so the words keep their size unless they are too wide.
    const std::string align = import.get("align");
    // A box 50 high gives a font size of 40 and, with an outline, a stroke of 6.4. Half the stroke
    // lies outside the path, so the view starts at -3.2 and is 6.4 wider than the words. It runs
    // from -25 down to 25, as the capitals are centred on y = 0.
    const double stroke = import.has("outline") ? size * 0.16 : 0;
    return fmt::format(R"(<symbol id="{}" viewBox="{} {} {} {}" preserveAspectRatio="x{}YMid" overflow="visible">)"
                       R"(<path d="{}" stroke-width="{}" stroke-linejoin="round" paint-order="stroke"/></symbol>)",
                       id, -stroke / 2, -height / 2, outline->width + stroke, height,
                       align == "left"    ? "Min"
                       : align == "right" ? "Max"
                                          : "Mid",
                       outline->path, stroke);
}

} // namespace kestrune::bake
