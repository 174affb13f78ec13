#include "engine/text/fonts.h"

#include "engine/core/log.h"
#include "engine/io/files.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <map>
#include <optional>

namespace kestrune {
namespace {

/// In place of the machine's own configuration, so that text looks the same everywhere.
constexpr const char* fallbackConfiguration = R"(<fontconfig>
<dir>/usr/share/fonts/truetype/noto</dir>
<dir>/usr/share/fonts/truetype/wqy</dir>
<cachedir>/var/cache/fontconfig</cachedir>
<cachedir prefix="xdg">fontconfig</cachedir>
<selectfont><rejectfont><glob>*/NotoSerif-*</glob><glob>*/NotoSerifDisplay*</glob><glob>*Italic*</glob></rejectfont></selectfont>
</fontconfig>)";
constexpr const char* machineFamilies = "Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Thai,"
                                        "Noto Sans Devanagari,Noto Sans Bengali,WenQuanYi Micro Hei";

/// The faces of the scripts that the game's font lacks, shipped beside it; what they lack comes from the machine.
struct ScriptFace {
    const char* file;
    /// Chinese and Japanese write many Han letters in other forms: text in this language takes its Han letters from
    /// this face ahead of the label's own font, and only them, so that Latin letters and digits stay in that font.
    const char* hanLanguage;
};
constexpr ScriptFace scriptFaces[] = {
    {"fonts/scripts/han_simplified.ttf", "zh-cn"}, {"fonts/scripts/han_traditional.ttf", "zh-tw"},
    {"fonts/scripts/hangul.ttf", nullptr},         {"fonts/scripts/devanagari.ttf", nullptr},
    {"fonts/scripts/arabic.ttf", nullptr},
};
/// Below the CJK radicals: Latin, Greek, Cyrillic, punctuation and symbols, all of which the label's font has.
constexpr FcChar32 lastBeforeHan = 0x2E7F;

constexpr float layoutSize = 100;

std::string systemFont;
std::string textLanguage = "en";

const FcChar8* fcText(const char* text)
{
    return reinterpret_cast<const FcChar8*>(text);
}

class FontLibrary {
public:
    FontLibrary() : mConfiguration(FcConfigCreate()), mFontMap(pango_cairo_font_map_new())
    {
        FcConfigParseAndLoadFromMemory(mConfiguration, fcText(fallbackConfiguration), FcTrue);
        FcConfigBuildFonts(mConfiguration);
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(mFontMap), mConfiguration);
        addScriptFaces();
    }

    TextLayout makeLayout(const std::string& file, const std::string& language)
    {
        PangoFontDescription* font = describe(file, language);
        pango_font_description_set_absolute_size(font, layoutSize * PANGO_SCALE);
        TextLayout layout(pango_layout_new(contextOf(language)));
        pango_layout_set_font_description(layout.get(), font);
        return layout;
    }

private:
    /// One for each language, since the language picks the forms of letters and the faces tried first.
    PangoContext* contextOf(const std::string& language)
    {
        PangoContext*& context = mContexts[language];
        if (context) return context;
        context = pango_font_map_create_context(mFontMap);
        pango_context_set_language(context, pango_language_from_string(language.c_str()));
        pango_context_set_round_glyph_positions(context, false);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        return context;
    }

    PangoFontDescription* describe(const std::string& file, const std::string& language)
    {
        PangoFontDescription*& font = mFonts[{language, file}];
        if (font) return font;
        font = pango_font_description_copy(faceOf(file));
        const char* own = pango_font_description_get_family(font);
        std::string families = own ? fmt::format("{},{}", own, mFallbacks) : mFallbacks;
        if (const auto han = mHanFaces.find(language); han != mHanFaces.end()) families = han->second + ',' + families;
        pango_font_description_set_family(font, families.c_str());
        return font;
    }

    /// The font file's own face, added once, and once for files of the same bytes under other names.
    PangoFontDescription* faceOf(const std::string& file)
    {
        PangoFontDescription*& face = mFaces[file];
        if (!face && !file.empty()) face = sameFaceAs(file);
        if (!face && !file.empty()) face = addFile(file);
        if (!face) face = pango_font_description_new();
        return face;
    }

    /// The face of a file already added with the same bytes. Only files of the same size are read to tell.
    PangoFontDescription* sameFaceAs(const std::string& file)
    {
        const std::uint64_t size = files::size(file);
        if (size == 0) return nullptr;
        std::optional<std::string> bytes;
        for (const auto& [other, face] : mFaces) {
            if (!face || other == file || files::size(other) != size) continue;
            if (!bytes) bytes = files::read(file);
            if (bytes && bytes == files::read(other)) return pango_font_description_copy(face);
        }
        return nullptr;
    }

    void addScriptFaces()
    {
        for (const ScriptFace& face : scriptFaces) {
            const std::string path = files::fullPath(face.file);
            if (path.empty() || !FcConfigAppFontAddFile(mConfiguration, fcText(path.c_str()))) continue;
            FcPattern* added = lastAdded();
            FcChar8* family = nullptr;
            if (FcPatternGetString(added, FC_FAMILY, 0, &family) != FcResultMatch) continue;
            const std::string name = reinterpret_cast<const char*>(family);
            if (face.hanLanguage) {
                keepOnlyHan(added);
                mHanFaces[face.hanLanguage] = name;
            }
            mFallbacks += name + ',';
        }
        mFallbacks += machineFamilies;
        pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(mFontMap));
    }

    FcPattern* lastAdded() const
    {
        const FcFontSet* added = FcConfigGetFonts(mConfiguration, FcSetApplication);
        return added->fonts[added->nfont - 1];
    }

    static void keepOnlyHan(FcPattern* face)
    {
        FcCharSet* covered = nullptr;
        if (FcPatternGetCharSet(face, FC_CHARSET, 0, &covered) != FcResultMatch) return;
        FcCharSet* before = FcCharSetCreate();
        for (FcChar32 letter = 0; letter <= lastBeforeHan; ++letter)
            FcCharSetAddChar(before, letter);
        FcCharSet* han = FcCharSetSubtract(covered, before);
        FcPatternDel(face, FC_CHARSET);
        FcPatternAddCharSet(face, FC_CHARSET, han);
        FcCharSetDestroy(han);
        FcCharSetDestroy(before);
    }

    PangoFontDescription* addFile(const std::string& file)
    {
        const std::string path = files::fullPath(file);
        if (path.empty()) {
            files::noteMissingFile(file);
            return nullptr;
        }
        if (!FcConfigAppFontAddFile(mConfiguration, fcText(path.c_str()))) {
            logWarning("The font {} is damaged", file);
            return nullptr;
        }
        pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(mFontMap));
        return pango_fc_font_description_from_pattern(lastAdded(), false);
    }

    FcConfig* mConfiguration;
    PangoFontMap* mFontMap;
    std::map<std::string, PangoContext*> mContexts;      ///< by language
    std::map<std::string, PangoFontDescription*> mFaces; ///< by file
    /// By language and file, with the fallbacks of the language.
    std::map<std::pair<std::string, std::string>, PangoFontDescription*> mFonts;
    std::string mFallbacks;
    std::map<std::string, std::string> mHanFaces; ///< by language
};

} // namespace

void setSystemFont(std::string file)
{
    systemFont = std::move(file);
}

void setTextLanguage(std::string language)
{
    textLanguage = std::move(language);
}

const std::string& currentTextLanguage()
{
    return textLanguage;
}

const std::string& languageOf(const TextStyle& style)
{
    return style.language.empty() ? textLanguage : style.language;
}

const std::string& fontFileOf(const TextStyle& style)
{
    return style.font.empty() ? systemFont : style.font;
}

TextLayout makeLayout(const TextStyle& style)
{
    // Never destroyed: Pango's own threads may still be matching fonts when the process ends.
    static auto* const library = new FontLibrary;
    return library->makeLayout(fontFileOf(style), languageOf(style));
}

float layoutScale(const TextStyle& style)
{
    return std::max(style.size, 1.f) / layoutSize;
}

float pointsOf(int units, const TextStyle& style)
{
    return static_cast<float>(units) / PANGO_SCALE * layoutScale(style);
}

} // namespace kestrune
