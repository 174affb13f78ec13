#include "engine/graphics/damage.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <optional>
#include <utility>

namespace kestrune {
namespace {

/// What a box drawn apart costs beyond its pixels, in pixels: a clear and a draw call for each batch in it.
constexpr float passCost = 64 * 64;
/// More boxes than this cost more in passes than they save in pixels: the two that join at least cost are joined.
constexpr std::size_t mostBoxes = 24;
/// So many boxes are not worth sorting out: the frame is drawn whole.
constexpr std::size_t mostBoxesLooked = 4 * mostBoxes;
/// The share of the frame from which it is drawn whole.
constexpr float mostShare = 2.f / 3;
/// Other quads of the same hash looked at before a quad is taken as new.
constexpr int mostCollisions = 8;

bool sameVertex(const Vertex& a, const Vertex& b)
{
    return a.position == b.position && a.texel == b.texel && a.colour == b.colour;
}

class Hash {
public:
    void add(std::uint64_t value)
    {
        mValue = (mValue ^ value) * 0x100000001b3;
        mValue ^= mValue >> 29;
    }
    void add(float value) { add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
    void add(Vec2 point)
    {
        add(point.x);
        add(point.y);
    }
    std::uint64_t value() const { return mValue; }

private:
    std::uint64_t mValue = 0xcbf29ce484222325;
};

/// Of all but the clip, which may change while the quad stays (where the cover in front of it moves, say), and the
/// ground mark, which `sameButClip` compares.
std::uint64_t hashOf(const FrameRecord::Quad& quad)
{
    Hash hash;
    hash.add(quad.texture);
    hash.add(quad.version);
    const DrawState& state = quad.state;
    hash.add(static_cast<std::uint64_t>(state.stencilLevel) << 8 | static_cast<std::uint64_t>(state.target) << 2 |
             static_cast<std::uint64_t>(state.blends) << 1 | static_cast<std::uint64_t>(state.sharp));
    hash.add(state.alphaThreshold);
    for (const Vertex& vertex : quad.vertices) {
        hash.add(vertex.position);
        hash.add(vertex.texel);
        hash.add(std::uint64_t{std::bit_cast<std::uint32_t>(vertex.colour)});
    }
    return hash.value();
}

/// Likewise.
bool sameButClip(const FrameRecord::Quad& a, const FrameRecord::Quad& b)
{
    DrawState state = b.state;
    state.clip = a.state.clip;
    return a.hash == b.hash && a.texture == b.texture && a.version == b.version && a.state == state &&
           std::ranges::equal(a.vertices, b.vertices, sameVertex);
}

/// What lies in only one of the two boxes, as up to eight boxes.
void addDifference(const Box& a, const Box& b, std::vector<Box>& into)
{
    const Box both = a & b;
    for (const Box& box : {a, b}) {
        if (both.empty()) {
            if (!box.empty()) into.push_back(box);
            continue;
        }
        for (const Box& piece : piecesRound(box, both))
            if (!piece.empty()) into.push_back(piece);
    }
}

/// What drawing `cut` costs beyond `kept`, cut round it.
float costRound(const Box& cut, const Box& kept)
{
    const Box hole = cut & kept;
    if (hole.empty()) return cut.area() + passCost;
    float cost = 0;
    for (const Box& piece : piecesRound(cut, hole))
        if (!piece.empty()) cost += piece.area() + passCost;
    return cost;
}

} // namespace

Box frameBox(const Viewport& viewport)
{
    return {0, 0, viewport.frame.width, viewport.frame.height};
}

FrameRecord recordFrame(const DrawList& list, const Viewport& viewport)
{
    const PixelGrid pixels(viewport);
    const Box frame = frameBox(viewport);
    FrameRecord record{.viewport = viewport, .quads = {}, .byHash = {}};
    record.quads.reserve(list.vertices.size() / 4);
    for (const Batch& batch : list.batches) {
        const std::uint64_t texture = batch.texture ? batch.texture->getIdentity() : 0;
        const std::uint64_t version = batch.texture ? batch.texture->getVersionShown() : 0;
        const Box clip = pixels.scissor(batch.state.clip) & frame;
        for (int quad = 0; quad < batch.quads; ++quad) {
            FrameRecord::Quad& recorded = record.quads.emplace_back();
            recorded.texture = texture;
            recorded.version = version;
            recorded.state = batch.state;
            std::copy_n(list.vertices.begin() + static_cast<std::ptrdiff_t>(batch.firstVertex + 4 * quad), 4,
                        recorded.vertices.begin());
            recorded.reach = pixels.around(boundsOf(recorded.vertices)) & clip;
            recorded.covers = coversOf(pixels, batch, recorded.vertices.data());
            recorded.hash = hashOf(recorded);
        }
    }
    record.byHash.reserve(record.quads.size());
    for (std::size_t i = 0; i < record.quads.size(); ++i)
        record.byHash.emplace_back(record.quads[i].hash, i);
    std::ranges::sort(record.byHash);
    return record;
}

// A quad of `now` is matched with one of `before` that differs at most in its clip, and only after the last one
// matched, so that the matched quads are in the same order in both; one that is not matched is as good as new. A quad
// whose clip changed draws the same pixels where both clips let it. What changed under a quad that both frames draw
// later and that covers it in both is not damage: from that quad on, the same quads meet its pixels in the same order,
// since what changed after it is damage still.
std::vector<Box> findDamage(const FrameRecord& before, const FrameRecord& now)
{
    const Box frame = frameBox(now.viewport);
    if (!(before.viewport == now.viewport)) return {frame};
    const auto& earlier = before.byHash;
    const auto matchFrom = [&](const FrameRecord::Quad& quad, std::size_t from) -> std::optional<std::size_t> {
        // Most often the very next one, as in a frame where little changed: the first that the search would find.
        if (from < before.quads.size() && sameButClip(before.quads[from], quad)) return from;
        const std::uint64_t hash = quad.hash;
        auto candidate = std::ranges::lower_bound(earlier, std::pair{hash, from});
        for (int looked = 0; candidate != earlier.end() && candidate->first == hash && looked < mostCollisions;
             ++candidate, ++looked)
            if (sameButClip(before.quads[candidate->second], quad)) return candidate->second;
        return std::nullopt;
    };

    // A changed box, and the first of `covers` that comes after what changed there.
    struct Change {
        Box box;
        std::size_t firstCover;
    };
    struct Cover {
        Box box;
        std::size_t before; ///< the place of its quad in `before`
    };
    std::vector<Change> changes;
    std::vector<Cover> covers; // of the matched quads, in their order
    std::vector<Box> moved;
    std::vector<bool> matched(before.quads.size());
    std::size_t next = 0; // the earliest quad of `before` that may still be matched
    for (const FrameRecord::Quad& quad : now.quads) {
        const std::optional<std::size_t> match = matchFrom(quad, next);
        if (!match) {
            changes.push_back({quad.reach, covers.size()});
            continue;
        }
        matched[*match] = true;
        next = *match + 1;
        const FrameRecord::Quad& was = before.quads[*match];
        for (std::size_t i = 0; i < quad.covers.size(); ++i)
            if (const Box both = quad.covers[i] & was.covers[i]; !both.empty()) covers.push_back({both, *match});
        if (was.reach == quad.reach) continue;
        moved.clear();
        addDifference(was.reach, quad.reach, moved);
        for (const Box& box : moved)
            changes.push_back({box, covers.size()});
    }
    for (std::size_t i = 0; i < before.quads.size(); ++i)
        if (!matched[i])
            changes.push_back(
                {before.quads[i].reach,
                 static_cast<std::size_t>(std::ranges::upper_bound(covers, i, {}, &Cover::before) - covers.begin())});
    std::vector<Box> damage;
    damage.reserve(changes.size());
    for (const Change& change : changes)
        if (std::none_of(covers.begin() + static_cast<std::ptrdiff_t>(change.firstCover), covers.end(),
                         [&](const Cover& cover) { return cover.box.holds(change.box); }))
            damage.push_back(change.box);
    return mergeDamage(std::move(damage), frame);
}

// Boxes are joined where one costs less than two, what they share counted once; those that still overlap are then cut
// apart, the largest kept whole, so that no pixel is drawn twice. Overlapping boxes joined whatever the cost made
// chains of them one box round all: in play the tiles, the lights of their lanes and the sparks of a judgement, which
// changed a third of the window a frame, made the whole of it in most frames.
std::vector<Box> mergeDamage(std::vector<Box> boxes, const Box& frame)
{
    std::vector<Box> merged;
    std::vector<float> areas; // of each merged box
    const auto add = [&](Box box, bool joinsOverlapping) {
        float area = box.area();
        // What it joins may now reach others: look again until it joins none.
        for (std::size_t other = 0; other < merged.size();) {
            const Box both = box | merged[other];
            const float bothArea = both.area();
            // Apart, the smaller is cut round the larger.
            const bool overlaps = merged[other].intersects(box);
            const float apartCost = !overlaps
                                        ? area + areas[other] + 2 * passCost
                                        : passCost + (area < areas[other] ? areas[other] + costRound(box, merged[other])
                                                                          : area + costRound(merged[other], box));
            if (bothArea + passCost > apartCost && !(joinsOverlapping && overlaps)) {
                ++other;
                continue;
            }
            box = both;
            area = bothArea;
            merged[other] = merged.back();
            areas[other] = areas.back();
            merged.pop_back();
            areas.pop_back();
            other = 0;
        }
        merged.push_back(box);
        areas.push_back(area);
    };
    for (const Box& box : boxes)
        if (const Box inside = box & frame; !inside.empty()) add(inside, false);
    if (merged.size() > mostBoxesLooked) return {frame};
    const auto overlapping = [&] {
        for (std::size_t a = 0; a < merged.size(); ++a)
            for (std::size_t b = a + 1; b < merged.size(); ++b)
                if (merged[a].intersects(merged[b])) return true;
        return false;
    };
    if (overlapping()) {
        std::ranges::sort(merged, std::greater{}, &Box::area);
        std::vector<Box> apart;
        for (const Box& box : merged)
            addApart(apart, box);
        if (apart.size() > mostBoxesLooked) return {frame};
        merged = std::move(apart);
        areas.clear();
        for (const Box& box : merged)
            areas.push_back(box.area());
    }
    while (merged.size() > mostBoxes) {
        std::size_t first = 0, second = 1;
        float leastExtra = std::numeric_limits<float>::max();
        for (std::size_t a = 0; a < merged.size(); ++a)
            for (std::size_t b = a + 1; b < merged.size(); ++b)
                if (const float extra = (merged[a] | merged[b]).area() - areas[a] - areas[b]; extra < leastExtra) {
                    leastExtra = extra;
                    first = a;
                    second = b;
                }
        const Box both = merged[first] | merged[second];
        for (const std::size_t at : {second, first}) {
            merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(at));
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(at));
        }
        add(both, true);
    }
    float area = 0;
    for (const float one : areas)
        area += one;
    if (area > mostShare * frame.area()) return {frame};
    return merged;
}

std::array<Box, 4> piecesRound(const Box& box, const Box& hole)
{
    return {Box{box.left, box.bottom, box.right, hole.bottom}, Box{box.left, hole.top, box.right, box.top},
            Box{box.left, hole.bottom, hole.left, hole.top}, Box{hole.right, hole.bottom, box.right, hole.top}};
}

void cutAway(const Box& box, const Box& cover, std::vector<Box>& into)
{
    const Box hole = box & cover;
    if (hole.empty()) {
        into.push_back(box);
        return;
    }
    for (const Box& piece : piecesRound(box, hole))
        if (!piece.empty()) into.push_back(piece);
}

void addApart(std::vector<Box>& boxes, const Box& box)
{
    std::erase_if(boxes, [&](const Box& placed) { return box.holds(placed); });
    std::vector<Box> left{box};
    for (const Box& placed : boxes) {
        std::vector<Box> next;
        for (const Box& piece : left)
            cutAway(piece, placed, next);
        left = std::move(next);
    }
    boxes.insert(boxes.end(), left.begin(), left.end());
}

std::vector<Redraw> planRedraws(const DrawList& list, const Viewport& viewport, std::span<const Box> damage)
{
    const PixelGrid pixels(viewport);
    std::vector<Redraw> redraws;
    redraws.reserve(damage.size());
    for (const Box& box : damage)
        redraws.push_back({box, {}});
    // For each box, the first and the last quad of the batch that reach into it: each quad's reach is found once.
    std::vector<std::pair<int, int>> reached(damage.size(), {-1, -1});
    std::vector<std::size_t> boxesReached; // by the batch, in the order first reached
    for (std::size_t b = 0; b < list.batches.size(); ++b) {
        const Batch& batch = list.batches[b];
        const Box clip = pixels.scissor(batch.state.clip);
        for (int quad = 0; quad < batch.quads; ++quad) {
            const auto first = list.vertices.begin() + static_cast<std::ptrdiff_t>(batch.firstVertex + 4 * quad);
            std::array<Vertex, 4> vertices;
            std::copy_n(first, 4, vertices.begin());
            const Box reach = pixels.around(boundsOf(vertices)) & clip;
            for (std::size_t box = 0; box < damage.size(); ++box)
                if (reach.intersects(damage[box])) {
                    auto& [firstReaching, lastReaching] = reached[box];
                    if (firstReaching < 0) {
                        firstReaching = quad;
                        boxesReached.push_back(box);
                    }
                    lastReaching = quad;
                }
        }
        for (const std::size_t box : boxesReached) {
            const auto [firstReaching, lastReaching] = std::exchange(reached[box], {-1, -1});
            redraws[box].parts.push_back({b, firstReaching, lastReaching - firstReaching + 1});
        }
        boxesReached.clear();
    }
    return redraws;
}

} // namespace kestrune
