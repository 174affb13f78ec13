#pragma once

#include "engine/core/node.h"

namespace kestrune {

struct ArmatureData;
struct Movement;

namespace armatures {

/// Makes the file's armature known by its name, and loads its sheet. A file is read only once; a bad one is logged.
bool addFile(std::string_view file);
/// Forgets the file's armature and its sheet, so that the sheet's picture goes once nothing shows it: for an armature
/// seldom seen, such as a dialog's. Armatures made from it meanwhile keep what they show. The next `addFile` reads it.
void removeFile(std::string_view file);

} // namespace armatures

/// Keyframed sprites around the node's position. Its opacity applies to its children too. One of an unknown
/// name has no movements and shows nothing.
class Armature : public Node {
public:
    explicit Armature(std::string_view name);
    /// Adds the file first.
    Armature(std::string_view file, std::string_view name);

    bool hasMovement(std::string_view movement) const { return find(movement) != nullptr; }
    /// Plays from the start; the movement then loops or holds its last moment. False when there is no such movement.
    bool play(std::string_view movement);

    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void become(std::string_view name);
    const Movement* find(std::string_view movement) const;

    std::shared_ptr<const ArmatureData> mData;
    const Movement* mMovement = nullptr;
    float mTime = 0;
};

} // namespace kestrune
