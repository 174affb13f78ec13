#include "engine/text/fonts.h"

#include "engine/core/log.h"
#include "engine/io/files.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <map>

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
constexpr const char* fallbackFamilies = "Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Thai,"
                                         "Noto Sans Devanagari,Noto Sans Bengali,WenQuanYi Micro Hei";

constexpr float layoutSize = 100;

std::string systemFont;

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

        mContext = pango_font_map_create_context(mFontMap);
        pango_context_set_language(mContext, pango_language_from_string("en"));
        pango_context_set_round_glyph_positions(mContext, false);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(mContext, options);
        cairo_font_options_destroy(options);
    }

    TextLayout makeLayout(const std::string& file)
    {
        PangoFontDescription* font = describe(file);
        pango_font_description_set_absolute_size(font, layoutSize * PANGO_SCALE);
        TextLayout layout(pango_layout_new(mContext));
        pango_layout_set_font_description(layout.get(), font);
        return layout;
    }

private:
    PangoFontDescription* describe(const std::string& file)
    {
        PangoFontDescription*& font = mFonts[file];
        if (font) return font;
        font = file.empty() ? nullptr : addFile(file);
        if (!font) font = pango_font_description_new();
        const char* own = pango_font_description_get_family(font);
        const std::string families = own ? fmt::format("{},{}", own, fallbackFamilies) : fallbackFamilies;
        pango_font_description_set_family(font, families.c_str());
        return font;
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
        const FcFontSet* added = FcConfigGetFonts(mConfiguration, FcSetApplication);
        return pango_fc_font_description_from_pattern(added->fonts[added->nfont - 1], false);
    }

    FcConfig* mConfiguration;
    PangoFontMap* mFontMap;
    PangoContext* mContext = nullptr;
    std::map<std::string, PangoFontDescription*> mFonts;
};

} // namespace

void setSystemFont(std::string file)
{
    systemFont = std::move(file);
}

const std::string& fontFileOf(const TextStyle& style)
{
    return style.font.empty() ? systemFont : style.font;
}

TextLayout makeLayout(const TextStyle& style)
{
    // Never destroyed: Pango's own threads may still be matching fonts when the process ends.
    static auto* const library = new FontLibrary;
    return library->makeLayout(fontFileOf(style));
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
