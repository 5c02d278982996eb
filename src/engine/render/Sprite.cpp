/*
 * Draws the sprite's picture, preceded when an outline is set by a larger silhouette of the same
 * picture, so that the picture drawn second leaves only the rim showing.
 */
#include "engine/render/Sprite.h"

#include "engine/anim/Animator.h"
#include "engine/render/PictureDraw.h"

namespace mg::engine {

const std::string& Sprite::ShownPicture() const {
    // An empty name in the pose means the animator makes no choice, so the sprite's own picture
    // stands.
    if (const Animator* animator = GetComponent<Animator>();
        animator != nullptr && !animator->Pose().picture.empty()) {
        return animator->Pose().picture;
    }
    return picture_;
}

void Sprite::Draw(DrawContext& context, const DrawPlacement& placement) {
    if (outlineWidth_ > 0.0f && placement.localSize.x > 0.0f) {
        // World units to canvas units, from the placement's own scale.
        const float perUnit = placement.rect.w / placement.localSize.x;
        const float grow = outlineWidth_ * perUnit;
        DrawPlacement outline = placement;
        // Growing both sides equally keeps the centre: a rect 100 wide for 2 world units gives 50
        // per unit, so a width of 0.1 grows 5 a side, to 110.
        outline.rect = RectF{placement.rect.x - grow, placement.rect.y - grow,
                             placement.rect.w + 2.0f * grow, placement.rect.h + 2.0f * grow};
        Color tint = outlineColour_;
        // Ties the outline's opacity to the sprite's, so both fade together.
        tint.a *= GetColor().a;
        DrawPicture(context, ShownPicture(), outline,
                    PictureStyle{tint, preserveAspect_, flipX_, flipY_, /*silhouette=*/true});
    }
    DrawPicture(context, ShownPicture(), placement,
                PictureStyle{GetColor(), preserveAspect_, flipX_, flipY_});
}

}  // namespace mg::engine
