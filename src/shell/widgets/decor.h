#pragma once

#include <string>

#include "engine/engine.h"

namespace qm {

// An avatar in a white ring, `diameter` across. Returns the picture, for ShowAvatar.
Image& AvatarBadge(SceneItem& parent, Vec2 anchor, Vec2 position, float diameter);
void ShowAvatar(Image& image, int avatar);

// Makes the item drift up and down by `distance` for as long as it lives.
void Bob(SceneItem& item, float distance, float seconds);

// Turning rays with a few twinkling stars around them, `diameter` across, to stand behind a prize.
Object& Celebration(SceneItem& parent, Vec2 position, float diameter);

// Paper scraps that fly up from the item and fall, at every Play.
Particles& Confetti(SceneItem& parent, Vec2 position);

// Glowing specks that wander about the parent's rectangle.
void Fireflies(SceneItem& parent);

}  // namespace qm
