// A web view without a window: binding calls go through the real binding
// table and their answers are collected at once, in the one-text form.
#pragma once

#include "platform/webview.h"

#include <nlohmann/json.hpp>

#include <string>

namespace tanzo::test {

class SahteGorunum : public WebView {
public:
    Tutamac Window() override { return nullptr; }
    void Init(const std::string&) override {}
    void Eval(const std::string&) override {}
    void Navigate(const std::string&) override {}
    void SetHtml(const std::string& belge) override { this->belge = belge; }
    void SetTitle(const std::string&) override {}
    void SetSize(int, int, Ipucu) override {}
    void Dispatch(std::function<void()> islev) override { islev(); }
    void Run() override {}
    void Terminate() override {}
    void Destroy() override {}
    void arkaPlandaCalistir(std::function<void()> is) override { is(); }

    // Calls a binding as the page does (call id 7); gives its answer.
    std::string cagir(const std::string& ad, const nlohmann::json& argumanlar)
    {
        std::string alinan;
        sayfaMesaji(nlohmann::json{{"id", 7}, {"method", ad}, {"params", argumanlar}}.dump(),
                    [&alinan](Yanit&& yanit) { alinan = yanitBasligi(yanit) + yanit.cevap.icerik; });
        return alinan;
    }

    std::string belge;
};

}  // namespace tanzo::test
