// DialogBackHandler: implemented by a dialog's main component when Esc or the
// back key should do what its own close does (a confirmation's back is its
// "no": OnNoTap runs, then the dialog removes itself). Without one the stack
// simply closes the dialog.
#pragma once

namespace mg {

class DialogBackHandler {
  public:
    virtual ~DialogBackHandler() = default;
    virtual void OnBackPressed() = 0;
};

}  // namespace mg
