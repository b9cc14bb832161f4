// Bindings that run off the window's thread: the window is not held while
// they work, their answers come through the window's queue in the order of the
// calls, and closing the bindings finishes the work under way.
#include "platform/webview.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace tanzo {
namespace {

// A window whose dispatched work waits in a queue until the test runs it, as a
// real window's loop would.
class KuyrukluGorunum : public WebView {
public:
    ~KuyrukluGorunum() override { baglantilariBirak(); }
    Tutamac Window() override { return nullptr; }
    void Init(const std::string&) override {}
    void Eval(const std::string&) override {}
    void Navigate(const std::string&) override {}
    void SetHtml(const std::string&) override {}
    void SetTitle(const std::string&) override {}
    void SetSize(int, int, Ipucu) override {}
    void Dispatch(std::function<void()> islev) override
    {
        const std::lock_guard tut(kilit_);
        kuyruk_.push_back(std::move(islev));
    }
    void Run() override {}
    void Terminate() override {}
    void Destroy() override {}

    void cagir(long long id, const std::string& ad)
    {
        sayfaMesaji(nlohmann::json{{"id", id}, {"method", ad}, {"params", nlohmann::json::array()}}.dump(),
                    [this](Yanit&& yanit) { yanitlar.push_back(yanitBasligi(yanit) + yanit.cevap.icerik); });
    }
    // Runs what was dispatched so far, as the loop does.
    void donguyuCalistir()
    {
        std::vector<std::function<void()>> alinan;
        {
            const std::lock_guard tut(kilit_);
            alinan.swap(kuyruk_);
        }
        for (auto& islev : alinan) islev();
    }

    std::vector<std::string> yanitlar;

private:
    std::mutex kilit_;
    std::vector<std::function<void()>> kuyruk_;
};

TEST(ArkaPlandakiBaglantilar, PencereBeklemezYanitlarSirayla)
{
    KuyrukluGorunum g;
    std::promise<void> birak;
    std::shared_future<void> birakildi = birak.get_future().share();
    std::vector<std::thread::id> calisanlar;
    int sayac = 0;
    g.arkaPlandaBagla("yavas", [&] {
        // Never forever: a binding run in place would hold the test here.
        birakildi.wait_for(std::chrono::seconds(5));
        calisanlar.push_back(std::this_thread::get_id());
        return ++sayac;
    });
    g.Bind("hizli", [] { return std::string("hemen"); });

    const auto bas = std::chrono::steady_clock::now();
    g.cagir(1, "yavas");
    g.cagir(2, "yavas");
    g.cagir(3, "hizli");
    EXPECT_LT(std::chrono::steady_clock::now() - bas, std::chrono::seconds(2)) << "the window's thread waited for the work";
    g.donguyuCalistir();
    EXPECT_EQ(g.yanitlar, std::vector<std::string>{"3 s\nhemen"});

    birak.set_value();
    g.baglantilariBirak();  // finishes the work under way
    g.donguyuCalistir();
    EXPECT_EQ(g.yanitlar, (std::vector<std::string>{"3 s\nhemen", "1 j\n1", "2 j\n2"}));
    ASSERT_EQ(calisanlar.size(), 2u);
    EXPECT_NE(calisanlar[0], std::this_thread::get_id());

    // Work handed over after the bindings were closed once starts the thread again.
    g.arkaPlandaBagla("yine", [] { return std::string("tamam"); });
    g.cagir(4, "yine");
    g.baglantilariBirak();
    g.donguyuCalistir();
    EXPECT_EQ(g.yanitlar.back(), "4 s\ntamam");
}

}  // namespace
}  // namespace tanzo
