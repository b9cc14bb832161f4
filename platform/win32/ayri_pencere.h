// A program window of its own for a document that exists only in the page that
// asked for it (about:, blob:, data: — a print or PDF preview). The runtime
// fills its web view with that document; no bridge and no bindings are added.
#pragma once

#include "platform/webview.h"
#include "platform/win32/cerceve.h"

#include <functional>
#include <memory>

namespace tanzo::platform {

class AyriPencere {
public:
    // Starts making the window for the request `olay` from the window `acan`,
    // holding the request until its web view exists. It takes the application's
    // title (`secenekler.baslik`) and the icons of `acan`. `kapandi` gets the
    // window when the user closes it; the owner then destroys it, later than
    // inside that call, which comes from the window's own procedure.
    static std::unique_ptr<AyriPencere> ac(HWND acan, ICoreWebView2Environment* ortam,
                                           ICoreWebView2NewWindowRequestedEventArgs* olay,
                                           const PencereSecenekleri& secenekler,
                                           std::function<void(AyriPencere*)> kapandi);
    ~AyriPencere();
    AyriPencere(const AyriPencere&) = delete;
    AyriPencere& operator=(const AyriPencere&) = delete;

private:
    struct Yapim;
    AyriPencere() = default;

    std::shared_ptr<Yapim> yapim_;   // shared with the runtime's completion, which may come after us
    std::unique_ptr<Cerceve> cerceve_;
};

}  // namespace tanzo::platform
