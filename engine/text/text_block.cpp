#include "engine/text/text_block.h"

#include "engine/graphics/decoding.h"
#include "engine/graphics/texture.h"
#include "engine/text/text_painter.h"
#include "engine/text/text_pictures.h"
#include "engine/text/utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace kestrune {
namespace {

/// A block is forgotten when this many others, at least, have been asked for since.
constexpr std::size_t blocksKept = 400;
/// Pixels. Longer text is drawn less finely.
constexpr float longestSide = 4096;
/// Points. A style beyond these is taken at the bound, so that no size, box or effect reaches past what the layout
/// and the painter can measure.
constexpr float largestFontSize = 1000;
constexpr float widestBox = 10000;
/// Of the font size, for an outline or a blur: the game's own reach an eighth. A pen much wider than the letters is no
/// style, and it took seconds to paint.
constexpr float widestEffect = 0.2f;
/// Pixels for each point. A label is shown at most a few times its design size; one scaled far beyond is stretched.
constexpr float finestScale = 16;

float bounded(float value, float low, float high)
{
    return std::clamp(std::isnan(value) ? 0.f : value, low, high);
}

TextStyle bounded(TextStyle style)
{
    style.size = bounded(style.size, 1, largestFontSize);
    style.dimensions = {bounded(style.dimensions.width, 0, widestBox), bounded(style.dimensions.height, 0, widestBox)};
    const float widest = widestEffect * style.size;
    style.outline.width = bounded(style.outline.width, 0, widest);
    TextShadow& shadow = style.shadow;
    shadow.offset = {bounded(shadow.offset.x, -style.size, style.size),
                     bounded(shadow.offset.y, -style.size, style.size)};
    shadow.blur = bounded(shadow.blur, 0, widest);
    shadow.opacity = std::clamp(shadow.opacity, 0, 255);
    return style;
}

std::string keyOf(const std::string& text, const TextStyle& style)
{
    const auto packed = [](Colour colour) { return colour.r << 16 | colour.g << 8 | colour.b; };
    const TextShadow& shadow = style.shadow;
    return fmt::format("{}|{}|{} {}x{} {}{}{:d}{:d}|{} {}|{} {},{} {} {}|{}", fontFileOf(style), languageOf(style),
                       style.size, style.dimensions.width, style.dimensions.height, static_cast<int>(style.hAlign),
                       static_cast<int>(style.vAlign), style.bold, style.italic, packed(style.outline.colour),
                       style.outline.width, packed(shadow.colour), shadow.offset.x, shadow.offset.y, shadow.blur,
                       shadow.opacity, text);
}

/// The share of the spare room that lies before the text.
float shareBefore(auto alignment)
{
    return static_cast<float>(alignment) / 2;
}

void fillLayout(PangoLayout* layout, const std::string& text, const TextStyle& style)
{
    constexpr PangoAlignment alignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_text(layout, utf8::repaired(text).c_str(), -1);
    pango_layout_set_alignment(layout, alignments[static_cast<int>(style.hAlign)]);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    if (style.dimensions.width > 0)
        pango_layout_set_width(layout, pango_units_from_double(style.dimensions.width / layoutScale(style)));
}

/// A text's pixels, filled on a worker thread from its outlines, so that the texts that a new screen shows are
/// painted side by side, and before the frame that shows them where they are known early. Whoever needs them first
/// paints them, if no worker has begun.
class PaintJob {
public:
    explicit PaintJob(TracedText text) : mText(std::move(text)) {}

    /// A job that nothing holds any more is passed over.
    static std::shared_ptr<PaintJob> start(TracedText text)
    {
        auto job = std::make_shared<PaintJob>(std::move(text));
        runOnWorker([wanted = std::weak_ptr(job)] {
            if (const auto job = wanted.lock()) job->paintIfWaiting();
        });
        return job;
    }

    bool isPainted()
    {
        const std::scoped_lock lock(mMutex);
        return mPainted;
    }

    /// Waits for a worker that has begun. Call it once.
    Image take()
    {
        paintIfWaiting();
        std::unique_lock lock(mMutex);
        mDone.wait(lock, [this] { return mPainted; });
        return std::exchange(mImage, {});
    }

private:
    void paintIfWaiting()
    {
        {
            const std::scoped_lock lock(mMutex);
            if (std::exchange(mClaimed, true)) return;
        }
        Image image = mText();
        const std::scoped_lock lock(mMutex);
        mImage = std::move(image);
        mText = {};
        mPainted = true;
        mDone.notify_all();
    }

    std::mutex mMutex;
    std::condition_variable mDone;
    TracedText mText;
    Image mImage;
    bool mClaimed = false;
    bool mPainted = false;
};

/// The pixels of one picture: painted on a worker thread once begun, else by whoever needs them first, and by the
/// main thread whenever a device needs them again.
class TextPaint {
public:
    explicit TextPaint(TextPainter painter) : mPainter(std::move(painter)) {}

    void begin()
    {
        if (!mJob && !mTaken) mJob = PaintJob::start(mPainter.trace());
    }

    Image take()
    {
        mTaken = true;
        return mJob ? std::exchange(mJob, nullptr)->take() : mPainter();
    }

    /// Whether `take` would neither wait nor paint.
    bool isReady() const { return mJob && mJob->isPainted(); }

private:
    TextPainter mPainter;
    std::shared_ptr<PaintJob> mJob;
    bool mTaken = false;
};

} // namespace

std::shared_ptr<TextBlock> TextBlock::get(const std::string& text, const TextStyle& style)
{
    static std::unordered_map<std::string, std::shared_ptr<TextBlock>> recent, older;
    if (recent.size() >= blocksKept) older = std::exchange(recent, {});
    const std::string shown = utf8::shortened(text, TextBlock::longestText);
    const TextStyle sane = bounded(style);
    const auto [entry, isNew] = recent.try_emplace(keyOf(shown, sane));
    if (isNew) {
        const auto kept = older.find(entry->first);
        entry->second = kept != older.end() ? kept->second : std::make_shared<TextBlock>(shown, sane);
    }
    return entry->second;
}

TextBlock::TextBlock(const std::string& text, TextStyle style)
    : mStyle(bounded(std::move(style))), mLayout(makeLayout(mStyle))
{
    const std::string shown = utf8::shortened(text, TextBlock::longestText);
    mKey = keyOf(shown, mStyle);
    fillLayout(mLayout.get(), shown, mStyle);
    PangoRectangle lines;
    pango_layout_get_extents(mLayout.get(), nullptr, &lines);
    const Size natural = text.empty() ? Size{} : Size{pointsOf(lines.width, mStyle), pointsOf(lines.height, mStyle)};
    mSize = {mStyle.dimensions.width > 0 ? mStyle.dimensions.width : std::ceil(natural.width),
             mStyle.dimensions.height > 0 ? mStyle.dimensions.height : std::ceil(natural.height)};
    mTopLeft = {(mSize.width - natural.width) * shareBefore(mStyle.hAlign) - pointsOf(lines.x, mStyle),
                mSize.height - (mSize.height - natural.height) * shareBefore(mStyle.vAlign)};
}

Rect TextBlock::inkBox() const
{
    PangoRectangle ink;
    pango_layout_get_extents(mLayout.get(), &ink, nullptr);
    const TextShadow& shadow = mStyle.shadow;
    const float spread = mStyle.outline.width + shadow.blur + mStyle.size * TextPainter::boldSpread;
    const float lean = mStyle.italic ? mStyle.size * TextPainter::slant : 0;
    const Vec2 margin{spread + std::abs(shadow.offset.x) + lean, spread + std::abs(shadow.offset.y)};
    return {mTopLeft + Vec2{pointsOf(ink.x, mStyle), -pointsOf(ink.y + ink.height, mStyle)} - margin,
            {pointsOf(ink.width, mStyle) + 2 * margin.x, pointsOf(ink.height, mStyle) + 2 * margin.y}};
}

std::string TextBlock::pictureKey(float scale, Colour fill) const
{
    return fmt::format("{} {} {} {}|{}", scale, fill.r, fill.g, fill.b, mKey);
}

std::shared_ptr<const TextPicture> TextBlock::getPicture(float scale, Colour fill,
                                                         std::shared_ptr<const TextPicture> ahead)
{
    TextPictures& kept = TextPictures::shared();
    if (ahead && ahead->fill == fill && ahead->scale == scale) {
        kept.keep(pictureKey(scale, fill), ahead);
        return ahead;
    }
    const std::string key = pictureKey(scale, fill);
    if (auto found = kept.find(key)) return found;
    auto picture = paint(scale, fill);
    kept.keep(key, picture);
    return picture;
}

std::shared_ptr<const TextPicture> TextBlock::preparePicture(float scale, Colour fill)
{
    auto picture = TextPictures::shared().find(pictureKey(scale, fill));
    if (!picture) picture = paint(scale, fill);
    picture->paintSoon();
    return picture;
}

std::shared_ptr<const TextPicture> TextBlock::paint(float scale, Colour fill) const
{
    constexpr float border = 2; // clear pixels, which also leave room for moving baselines onto the grid
    const Rect ink = inkBox();
    const float wide = std::max(ink.size.width, 1.f), high = std::max(ink.size.height, 1.f);
    const float finest =
        std::min((longestSide - 2 * border - 1) / std::max(wide, high), std::sqrt(TextBlock::mostPixels / wide / high));
    const float fineness = std::min(scale > 0 && scale < finest ? scale : finest, finestScale);
    const Size pixels{std::ceil(ink.size.width * fineness) + 2 * border,
                      std::ceil(ink.size.height * fineness) + 2 * border};
    const Rect box{ink.origin - Vec2{border, border} / fineness, pixels * (1 / fineness)};
    const Vec2 origin = Vec2{mTopLeft.x - box.left(), box.top() - mTopLeft.y} * fineness;
    const auto paint = std::make_shared<TextPaint>(TextPainter{mLayout, mStyle, fill, pixels, fineness, origin});
    auto texture = std::make_shared<Texture>(
        pixels, [paint] { return paint->take(); }, [paint] { return paint->isReady(); });
    return std::make_shared<TextPicture>(
        TextPicture{{std::move(texture), {{}, pixels}}, box, scale, fill, [paint] { paint->begin(); }});
}

} // namespace kestrune
