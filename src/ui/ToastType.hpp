#pragma once

namespace hop {

// The three kinds of toast, each with its own size and font size.
enum class ToastType {
    TOAST_SHOP = 0,
    TOAST_CHECKPOINT = 1,
    TOAST_PLAYERS = 2,
};

}  // namespace hop
