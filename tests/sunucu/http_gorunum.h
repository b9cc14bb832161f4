// A WebView without a window: it collects what the program gives a page
// (document-created scripts, the document, the answers of binding calls) so
// that an ordinary browser can show the page over HTTP with the program's own
// bindings.
#pragma once

#include "platform/webview.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tanzo::sunucu {

class HttpGorunum final : public WebView {
public:
    Tutamac Window() override { return nullptr; }
    void Init(const std::string& betik) override { baslangicBetikleri_.push_back(betik); }
    void Eval(const std::string& betik) override;
    void Navigate(const std::string& adres) override { adres_ = adres; }
    void SetHtml(const std::string& belge) override { belge_ = belge; }
    void SetTitle(const std::string& baslik) override { baslik_ = baslik; }
    void SetSize(int, int, Ipucu) override {}
    void Dispatch(std::function<void()> islev) override;
    // Every answer goes back in the reply to its request.
    void arkaPlandaCalistir(std::function<void()> is) override { is(); }
    void Run() override {}
    void Terminate() override { kapandi_ = true; }
    void Destroy() override { kapandi_ = true; }

    // Runs the functions queued so far, in order; call on the serving thread.
    void kuyruguCalistir();
    // One page message through the real binding table; its answer, if it was a call.
    std::optional<Yanit> mesajIsle(const std::string& metin);

    // The document with the document-created scripts in front of its content.
    std::string sunulacakBelge(bool baglantilarla) const;
    std::string durumJson() const;

private:
    std::vector<std::string> baslangicBetikleri_;
    std::string belge_;
    std::string adres_;
    std::string baslik_;
    bool kapandi_ = false;
    std::mutex kuyrukKilidi_;
    std::vector<std::function<void()>> kuyruk_;
};

}  // namespace tanzo::sunucu
