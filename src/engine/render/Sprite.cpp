#include "engine/render/Sprite.h"

#include "engine/anim/Animator.h"
#include "engine/render/PictureDraw.h"

namespace mg::engine {

const std::string& Sprite::ShownPicture() const {
    if (const Animator* animator = GetComponent<Animator>();
        animator != nullptr && !animator->Pose().picture.empty()) {
        return animator->Pose().picture;
    }
    return picture_;
}

void Sprite::Draw(DrawContext& context, const DrawPlacement& placement) {
    DrawPicture(context, ShownPicture(), placement,
                PictureStyle{GetColor(), preserveAspect_, flipX_, flipY_});
}

}  // namespace mg::engine
