/*
 * Frees a Life once its Lifetime and every Ref let go.
 */
#include "platform/core/ref.h"

namespace tw {

void DropLife(Life* life) {
    if (--life->refs == 0) delete life;
}

}  // namespace tw
