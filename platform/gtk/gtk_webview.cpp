// The web view host on GTK 3 + WebKitGTK: one top-level window whose whole
// client area is a WebKitWebView, a GLib main loop, and the page bridge.
#include "platform/calisma_alani.h"
#include "platform/gtk/cizim_aygiti.h"
#include "platform/gtk/pencere_listesi.h"
#include "platform/platform.h"

#include "cekirdek/ayarlar.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace tanzo::platform {

namespace {

// WebKit's script message channel up; each answer comes down as the arguments
// of a call of this document's receiver (handing a large text over as an
// argument costs about half of returning it as the message's reply). Every
// document's bridge has a key of its own that its calls carry and its answers
// must bring back, so an answer for an earlier document settles nothing here.
const char* const kKanal = R"JS(function(teslim) {
  var kanal = window.webkit.messageHandlers.tanzo;
  var baytlar = new Uint32Array(4);
  crypto.getRandomValues(baytlar);
  var anahtar = Array.prototype.join.call(baytlar, "-");
  Object.defineProperty(window, "__tnYanit", {
    value: function(k, id, tur, icerik) { if (k === anahtar) teslim(id, tur, icerik); }
  });
  return function(s) { kanal.postMessage([anahtar, String(s)]); };
})JS";

// A GVariant string ends at its first NUL: a text holding one (a damaged data
// set) goes as its JSON text, which the page parses back to the same text; an
// error message only loses the NUL.
void nulsuzYap(Cevap& cevap)
{
    if (cevap.icerik.find('\0') == std::string::npos) return;
    if (cevap.tur == Cevap::Tur::Metin) {
        cevap = {Cevap::Tur::Json, nlohmann::json(cevap.icerik).dump()};
        return;
    }
    for (std::size_t i; (i = cevap.icerik.find('\0')) != std::string::npos;) cevap.icerik.replace(i, 1, "\xEF\xBF\xBD");
}

// The answer's text (valid UTF-8 without NUL) as a GVariant string, without a copy.
GVariant* metinDegiskeni(std::string metin)
{
    auto* sahip = new std::string(std::move(metin));
    return g_variant_new_from_data(G_VARIANT_TYPE_STRING, sahip->c_str(), sahip->size() + 1, TRUE,
                                   +[](gpointer p) { delete static_cast<std::string*>(p); }, sahip);
}

// An answer at least this long (a part of a long list) gives its memory back to the system once sent.
constexpr std::size_t kBuyukCevap = 1 << 20;

// Hands one answer to the document whose bridge has the key `anahtar`.
void yanitla(WebKitWebView* gorunum, const std::string& anahtar, Yanit&& yanit)
{
    nulsuzYap(yanit.cevap);
    const bool buyuk = yanit.cevap.icerik.size() >= kBuyukCevap;
    const char tur[] = {static_cast<char>(yanit.cevap.tur), '\0'};
    GVariantDict degerler;
    g_variant_dict_init(&degerler, nullptr);
    g_variant_dict_insert_value(&degerler, "k", g_variant_new_string(anahtar.c_str()));
    g_variant_dict_insert_value(&degerler, "id", g_variant_new_double(static_cast<double>(yanit.id)));
    g_variant_dict_insert_value(&degerler, "tur", g_variant_new_string(tur));
    g_variant_dict_insert_value(&degerler, "icerik", metinDegiskeni(std::move(yanit.cevap.icerik)));
    // WebKit reads the arguments before it returns but never takes their floating
    // reference: without this one, every answer's text stayed with the process.
    GVariant* argumanlar = g_variant_ref_sink(g_variant_dict_end(&degerler));
    webkit_web_view_call_async_javascript_function(gorunum, "window.__tnYanit(k, id, tur, icerik)", -1, argumanlar,
                                                   nullptr, nullptr, nullptr, nullptr, nullptr);
    g_variant_unref(argumanlar);
    // The allocator keeps such blocks for later; a list handed over in parts would stay with the process.
    if (buyuk) malloc_trim(0);
}

// The program's own documents and the home domain may read the clipboard
// without a prompt; any other page gets WebKit's default answer.
bool panoOkuyabilir(WebKitWebView* gorunum)
{
    const char* adres = webkit_web_view_get_uri(gorunum);
    if (!adres || !*adres || g_str_has_prefix(adres, "about:")) return true;
    g_autoptr(GUri) uri = g_uri_parse(adres, G_URI_FLAGS_NONE, nullptr);
    if (!uri) return false;
    const char* sema = g_uri_get_scheme(uri);
    const char* makine = g_uri_get_host(uri);
    if (!makine || (g_strcmp0(sema, "https") != 0 && g_strcmp0(sema, "http") != 0)) return false;
    const std::string host = g_ascii_strdown(makine, -1);
    const std::string ev = ayar::evAlani;
    return host == ev || (host.size() > ev.size() && host.ends_with("." + ev));
}

// Failures of the network among WebKit's load errors; a cancelled load, a policy's
// decision or a server's error page is none of them.
std::optional<YuklemeHatasi> yuklemeHatasi(const GError* hata)
{
    if (hata->domain == G_RESOLVER_ERROR) {
        // Without a network every name fails to resolve: the cause is the network.
        const bool agVar = g_network_monitor_get_network_available(g_network_monitor_get_default());
        return agVar ? YuklemeHatasi::AdBulunamadi : YuklemeHatasi::BaglantiYok;
    }
    if (hata->domain != G_IO_ERROR) return std::nullopt;
    switch (hata->code) {
    case G_IO_ERROR_NETWORK_UNREACHABLE:
    case G_IO_ERROR_HOST_UNREACHABLE: return YuklemeHatasi::BaglantiYok;
    case G_IO_ERROR_CONNECTION_REFUSED: return YuklemeHatasi::Reddedildi;
    case G_IO_ERROR_TIMED_OUT: return YuklemeHatasi::ZamanAsimi;
    case G_IO_ERROR_CONNECTION_CLOSED: return YuklemeHatasi::Kesildi;
    default: return std::nullopt;
    }
}

// A paper of the printer's own list when one has that size (A4), so every driver
// knows it by name; any other as a paper of that size.
GtkPaperSize* kagitBoyutu(double enMm, double boyMm)
{
    GtkPaperSize* bulunan = nullptr;
    GList* bilinenler = gtk_paper_size_get_paper_sizes(FALSE);
    for (GList* i = bilinenler; i && !bulunan; i = i->next) {
        auto* kagit = static_cast<GtkPaperSize*>(i->data);
        if (std::abs(gtk_paper_size_get_width(kagit, GTK_UNIT_MM) - enMm) < 0.1 &&
            std::abs(gtk_paper_size_get_height(kagit, GTK_UNIT_MM) - boyMm) < 0.1)
            bulunan = gtk_paper_size_copy(kagit);
    }
    g_list_free_full(bilinenler, reinterpret_cast<GDestroyNotify>(gtk_paper_size_free));
    if (bulunan) return bulunan;
    char en[G_ASCII_DTOSTR_BUF_SIZE], boy[G_ASCII_DTOSTR_BUF_SIZE];
    g_autofree char* ad = g_strconcat("tanzo_", g_ascii_dtostr(en, sizeof en, enMm), "x",
                                      g_ascii_dtostr(boy, sizeof boy, boyMm), "mm", nullptr);
    return gtk_paper_size_new_custom(ad, ad, enMm, boyMm, GTK_UNIT_MM);
}

// WebKit lays a printed page out at the width of the page rule rounded to whole CSS
// pixels and scales that to the printable width of the paper: a 100 mm label (377.95
// px, laid out at 378) came out 0.26 % small, A4 (793.7 px, at 794) 0.04 %, and bars
// drawn on whole dots of a 203 dpi printer drifted off them across a barcode. A right
// margin of the difference, negative where the layout is the wider, prints the page at
// exactly 100 %; what lies beyond the paper's edge is a fraction of a pixel of margin.
double sagKenar(double enMm)
{
    constexpr double kPikselMm = 25.4 / 96;
    constexpr double kPay = 0.001;   // whole pixels and a hair, not a hair short of them
    return enMm - (std::round(enMm / kPikselMm) + kPay) * kPikselMm;
}

// WebKit fits a printed page into the printable part of the paper it is given
// (by default A4 less the printer's margins, which shrinks a sheet of labels by
// some 6 % and spills a page over): the page's paper, without margins, at 100 %.
// The print dialog starts from these and still lets the user choose the printer.
void kagidaAyarla(WebKitPrintOperation* islem, double enMm, double boyMm)
{
    GtkPaperSize* kagit = kagitBoyutu(enMm, boyMm);
    GtkPageSetup* sayfa = gtk_page_setup_new();
    gtk_page_setup_set_orientation(sayfa, GTK_PAGE_ORIENTATION_PORTRAIT);
    gtk_page_setup_set_paper_size(sayfa, kagit);
    gtk_page_setup_set_top_margin(sayfa, 0, GTK_UNIT_MM);
    gtk_page_setup_set_bottom_margin(sayfa, 0, GTK_UNIT_MM);
    gtk_page_setup_set_left_margin(sayfa, 0, GTK_UNIT_MM);
    gtk_page_setup_set_right_margin(sayfa, sagKenar(enMm), GTK_UNIT_MM);
    GtkPrintSettings* onceki = webkit_print_operation_get_print_settings(islem);
    GtkPrintSettings* ayarlar = onceki ? gtk_print_settings_copy(onceki) : gtk_print_settings_new();
    gtk_print_settings_set_paper_size(ayarlar, kagit);
    gtk_print_settings_set_orientation(ayarlar, GTK_PAGE_ORIENTATION_PORTRAIT);
    gtk_print_settings_set_scale(ayarlar, 100);
    gtk_print_settings_set_number_up(ayarlar, 1);
    gtk_print_settings_set_print_pages(ayarlar, GTK_PRINT_PAGES_ALL);
    webkit_print_operation_set_page_setup(islem, sayfa);
    webkit_print_operation_set_print_settings(islem, ayarlar);
    g_object_unref(ayarlar);
    g_object_unref(sayfa);
    gtk_paper_size_free(kagit);
}

// Functions queued for the UI thread. Shared with the idle callbacks that
// drain it, so a wake-up that arrives after the window is gone finds it closed.
struct Kuyruk {
    std::mutex kilit;
    std::vector<std::function<void()>> islevler;
    bool acik = true;  // touched only on the UI thread
};

class GtkWebView final : public WebView {
public:
    explicit GtkWebView(const PencereSecenekleri& s) : kuyruk_(std::make_shared<Kuyruk>())
    {
        dongu_ = g_main_loop_new(nullptr, FALSE);
        pencere_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        g_object_ref_sink(pencere_);
        gtk_window_set_title(GTK_WINDOW(pencere_), s.baslik.c_str());
        const int genislik = s.genislik ? static_cast<int>(s.genislik) : 640;
        const int yukseklik = s.yukseklik ? static_cast<int>(s.yukseklik) : 480;
        gtk_window_set_default_size(GTK_WINDOW(pencere_), genislik, yukseklik);
        if (s.ortala) ortala(genislik, yukseklik);
        g_signal_connect(pencere_, "destroy", G_CALLBACK(+[](GtkWidget* w, gpointer p) {
                             auto* self = static_cast<GtkWebView*>(p);
                             pencereKaydiSil(GTK_WINDOW(w));
                             self->yokEdildi_ = true;
                             g_main_loop_quit(self->dongu_);
                         }), this);
        pencereKaydiEkle(GTK_WINDOW(pencere_));
        kapanirken_ = s.kapanirken;
        g_signal_connect(pencere_, "delete-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer p) -> gboolean {
                             const auto& soru = static_cast<GtkWebView*>(p)->kapanirken_;
                             return soru && soru();
                         }), this);

        gorunumuKur(s);
        gtk_container_add(GTK_CONTAINER(pencere_), GTK_WIDGET(gorunum_));
        gtk_widget_show(GTK_WIDGET(gorunum_));

        ilkGosterim_ = [this, geriYukle = s.yerlesimGeriYukle, buyut = s.ilkGosterimdeBuyut] {
            if (geriYukle && geriYukle(Window())) return;
            if (buyut) gtk_window_maximize(GTK_WINDOW(pencere_));
            else if (ortalanan_) g_signal_connect(pencere_, "map-event", G_CALLBACK(&GtkWebView::cerceveyleSigdir), this);
            gtk_widget_show(pencere_);
        };
        if (s.belgeGelinceGoster)
            g_signal_connect(gorunum_, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent olay, gpointer p) {
                                 // Finished also follows a failed load: the window shows in any case.
                                 auto& goster = static_cast<GtkWebView*>(p)->ilkGosterim_;
                                 if ((olay == WEBKIT_LOAD_COMMITTED || olay == WEBKIT_LOAD_FINISHED) && goster)
                                     std::exchange(goster, nullptr)();
                             }), this);
        else
            std::exchange(ilkGosterim_, nullptr)();
        if (s.etkinlesinceOdak) {
            g_signal_connect_swapped(pencere_, "focus-in-event", G_CALLBACK(gtk_widget_grab_focus), gorunum_);
            gtk_widget_grab_focus(GTK_WIDGET(gorunum_));
        }
        Init(BaglantiTablosu::kopru(kKanal));
    }

    ~GtkWebView() override
    {
        baglantilariBirak();
        kuyruk_->acik = false;
        while (!ayrilar_.empty()) gtk_widget_destroy(ayrilar_.back());
        if (!yokEdildi_) gtk_widget_destroy(pencere_);
        pencereKaydiSil(GTK_WINDOW(pencere_));
        g_object_unref(pencere_);
        g_main_loop_unref(dongu_);
    }

    Tutamac Window() override { return pencere_; }

    void Init(const std::string& betik) override
    {
        WebKitUserScript* kullanici = webkit_user_script_new(betik.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr,
                                                             nullptr);
        webkit_user_content_manager_add_script(webkit_web_view_get_user_content_manager(gorunum_), kullanici);
        webkit_user_script_unref(kullanici);
    }

    void Eval(const std::string& betik) override
    {
        webkit_web_view_evaluate_javascript(gorunum_, betik.data(), static_cast<gssize>(betik.size()), nullptr,
                                            nullptr, nullptr, nullptr, nullptr);
    }

    void Navigate(const std::string& adres) override { webkit_web_view_load_uri(gorunum_, adres.c_str()); }

    void SetHtml(const std::string& belge) override { webkit_web_view_load_html(gorunum_, belge.c_str(), nullptr); }

    void SetTitle(const std::string& baslik) override
    {
        // GTK needs valid UTF-8: a text that cannot be shown gives an empty title.
        gtk_window_set_title(GTK_WINDOW(pencere_), g_utf8_validate(baslik.c_str(), -1, nullptr) ? baslik.c_str() : "");
    }

    void SetSize(int genislik, int yukseklik, Ipucu ipucu) override
    {
        GtkWindow* w = GTK_WINDOW(pencere_);
        gtk_window_set_resizable(w, ipucu != Ipucu::Sabit);
        if (ipucu == Ipucu::EnAz) {
            enAz_ = {genislik, yukseklik};
        } else if (ipucu == Ipucu::EnCok) {
            enCok_ = {genislik, yukseklik};
        } else {
            gtk_window_resize(w, genislik, yukseklik);
        }
        boyutIpuclari();
    }

    void Dispatch(std::function<void()> islev) override
    {
        {
            std::lock_guard kilit(kuyruk_->kilit);
            kuyruk_->islevler.push_back(std::move(islev));
        }
        // Always through the loop, also on the UI thread itself (where
        // g_main_context_invoke would run it at once): a binding's answer must
        // leave after the binding's message event has ended.
        auto* tutulan = new std::shared_ptr<Kuyruk>(kuyruk_);
        g_idle_add_full(G_PRIORITY_DEFAULT, &GtkWebView::kuyruguBosalt, tutulan,
                        [](gpointer p) { delete static_cast<std::shared_ptr<Kuyruk>*>(p); });
    }

    void Run() override
    {
        if (!yokEdildi_) g_main_loop_run(dongu_);
    }

    void Terminate() override { g_main_loop_quit(dongu_); }

    void Destroy() override
    {
        if (!yokEdildi_) gtk_window_close(GTK_WINDOW(pencere_));
    }

    void baskiKagidi(double enMm, double boyMm) override { kagit_ = {enMm, boyMm}; }

private:
    void boyutIpuclari()
    {
        GdkGeometry g{};
        // A window placed by the program says so, or a window manager such as openbox
        // places it by a rule of its own, which may leave its bottom off a small screen.
        int bayraklar = ortalanan_ ? GDK_HINT_USER_POS : 0;
        if (enAz_.first > 0 && enAz_.second > 0) {
            g.min_width = enAz_.first;
            g.min_height = enAz_.second;
            bayraklar |= GDK_HINT_MIN_SIZE;
        }
        if (enCok_.first > 0 && enCok_.second > 0) {
            g.max_width = enCok_.first;
            g.max_height = enCok_.second;
            bayraklar |= GDK_HINT_MAX_SIZE;
        }
        gtk_window_set_geometry_hints(GTK_WINDOW(pencere_), nullptr, &g, static_cast<GdkWindowHints>(bayraklar));
    }

    static gboolean kuyruguBosalt(gpointer p)
    {
        auto& kuyruk = *static_cast<std::shared_ptr<Kuyruk>*>(p);
        std::vector<std::function<void()>> alinan;
        {
            std::lock_guard kilit(kuyruk->kilit);
            alinan.swap(kuyruk->islevler);
        }
        for (auto& islev : alinan) {
            if (!kuyruk->acik) break;
            islev();
        }
        return G_SOURCE_REMOVE;
    }

    static Dikdortgen calismaAlani(GdkMonitor* monitor)
    {
        GdkRectangle alan;
        gdk_monitor_get_workarea(monitor, &alan);
        return {alan.x, alan.y, alan.width, alan.height};
    }

    // The window manager's frame is not known before the window is shown: the
    // size asked for goes into the work area as it is, and cerceveyleSigdir
    // corrects it once the frame is there.
    void ortala(int genislik, int yukseklik)
    {
        GdkDisplay* ekran = gdk_display_get_default();
        GdkMonitor* birincil = ekran ? gdk_display_get_primary_monitor(ekran) : nullptr;
        if (!birincil && ekran) birincil = gdk_display_get_monitor(ekran, 0);
        if (!birincil) return;
        const Dikdortgen yer = alanaOrtala(calismaAlani(birincil), genislik, yukseklik);
        gtk_window_set_default_size(GTK_WINDOW(pencere_), yer.genislik, yer.yukseklik);
        gtk_window_move(GTK_WINDOW(pencere_), yer.x, yer.y);
        ortalanan_ = {genislik, yukseklik};
        boyutIpuclari();
    }

    // The first show of a centred window: one whose frame reaches past the work area
    // (under a panel, off a small screen) is centred again with its frame, and
    // shrunk where it must.
    static gboolean cerceveyleSigdir(GtkWidget* pencere, GdkEvent*, gpointer p)
    {
        auto* self = static_cast<GtkWebView*>(p);
        g_signal_handlers_disconnect_by_func(pencere, reinterpret_cast<gpointer>(&GtkWebView::cerceveyleSigdir), p);
        GdkWindow* gdkPencere = gtk_widget_get_window(pencere);
        GdkMonitor* monitor = gdk_display_get_monitor_at_window(gtk_widget_get_display(pencere), gdkPencere);
        if (!monitor) return FALSE;
        GdkRectangle dis;
        gdk_window_get_frame_extents(gdkPencere, &dis);
        const Dikdortgen alan = calismaAlani(monitor);
        if (icindeMi({dis.x, dis.y, dis.width, dis.height}, alan)) return FALSE;
        const int yatay = dis.width - gdk_window_get_width(gdkPencere);
        const int dikey = dis.height - gdk_window_get_height(gdkPencere);
        const auto [genislik, yukseklik] = *self->ortalanan_;
        const Dikdortgen yer = alanaOrtala(alan, genislik + yatay, yukseklik + dikey);
        gtk_window_move(GTK_WINDOW(pencere), yer.x, yer.y);
        gtk_window_resize(GTK_WINDOW(pencere), yer.genislik - yatay, yer.yukseklik - dikey);
        return FALSE;
    }

    void gorunumuKur(const PencereSecenekleri& s)
    {
        std::string profil = s.profilKlasoru;
        if (profil.empty()) {
            const char* dolasan = g_get_user_config_dir();
            g_autofree char* ad = g_path_get_basename(calisanDosya().c_str());
            profil = std::string(dolasan) + "/" + ad;
        }
        const std::string onbellek = profil + "/onbellek";
        WebKitWebsiteDataManager* veri = webkit_website_data_manager_new(
            "base-data-directory", profil.c_str(), "base-cache-directory", onbellek.c_str(), nullptr);
        WebKitWebContext* baglam = webkit_web_context_new_with_website_data_manager(veri);
        g_object_unref(veri);
        WebKitUserContentManager* icerik = webkit_user_content_manager_new();
        gorunum_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", baglam, "user-content-manager",
                                                icerik, nullptr));
        g_object_unref(baglam);
        g_object_unref(icerik);

        g_signal_connect(icerik, "script-message-received::tanzo",
                         G_CALLBACK(+[](WebKitUserContentManager*, WebKitJavascriptResult* sonuc, gpointer p) {
                             JSCValue* deger = webkit_javascript_result_get_js_value(sonuc);
                             // [the document's key, the call's text]; anything else is no call.
                             if (!jsc_value_is_array(deger)) {
                                 std::fprintf(stderr, "invalid RPC message: not from the page bridge\n");
                                 return;
                             }
                             g_autoptr(JSCValue) anahtarDegeri = jsc_value_object_get_property_at_index(deger, 0);
                             g_autoptr(JSCValue) cagri = jsc_value_object_get_property_at_index(deger, 1);
                             g_autofree char* anahtar = jsc_value_to_string(anahtarDegeri);
                             g_autofree char* metin = jsc_value_to_string(cagri);
                             auto* self = static_cast<GtkWebView*>(p);
                             self->sayfaMesaji(metin ? metin : "",
                                               [gorunum = self->gorunum_, anahtar = std::string(anahtar ? anahtar : "")](
                                                   Yanit&& yanit) { yanitla(gorunum, anahtar, std::move(yanit)); });
                         }),
                         this);
        webkit_user_content_manager_register_script_message_handler(icerik, "tanzo");

        g_signal_connect(gorunum_, "permission-request",
                         G_CALLBACK(+[](WebKitWebView* v, WebKitPermissionRequest* istek, gpointer) -> gboolean {
                             if (WEBKIT_IS_CLIPBOARD_PERMISSION_REQUEST(istek) && panoOkuyabilir(v)) {
                                 webkit_permission_request_allow(istek);
                                 return TRUE;
                             }
                             return FALSE;
                         }),
                         nullptr);

        yuklenemedi_ = s.yuklenemedi;
        if (yuklenemedi_)
            g_signal_connect(gorunum_, "load-failed",
                             G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent, gchar* adres, GError* hata,
                                            gpointer p) -> gboolean {
                                 return static_cast<GtkWebView*>(p)->yuklenemedi(adres, hata);
                             }),
                             this);

        // Before WebKit's own handler opens the print dialog.
        g_signal_connect(gorunum_, "print",
                         G_CALLBACK(+[](WebKitWebView*, WebKitPrintOperation* islem, gpointer p) -> gboolean {
                             if (const auto& kagit = static_cast<GtkWebView*>(p)->kagit_)
                                 kagidaAyarla(islem, kagit->first, kagit->second);
                             return FALSE;
                         }),
                         this);

        yeniPencereKurali_ = s.yeniPencere;
        uygulamaBasligi_ = s.baslik;
        g_signal_connect(gorunum_, "create",
                         G_CALLBACK(+[](WebKitWebView*, WebKitNavigationAction* eylem, gpointer p) -> GtkWidget* {
                             return static_cast<GtkWebView*>(p)->yeniPencere(eylem);
                         }),
                         this);

        WebKitSettings* ayarlar = webkit_web_view_get_settings(gorunum_);
        webkit_settings_set_enable_developer_extras(ayarlar, s.gelistiriciKipi);
        webkit_settings_set_javascript_can_access_clipboard(ayarlar, TRUE);
        // On Mesa's software renderer alone, WebKit's compositor draws the whole window on the
        // processor for every frame (0.15-0.3 s of it at 1920 x 1080, so an edit in BEMRA took
        // seconds and KUVIL's idle screen five cores); painting only what changed costs a small
        // part of that. With a GPU the compositor stays.
        if (yalnizcaYazilimlaCizilir())
            webkit_settings_set_hardware_acceleration_policy(ayarlar, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
        baglamMenusu_ = s.gelistiriciKipi || s.baglamMenuleri;
        g_signal_connect(gorunum_, "context-menu",
                         G_CALLBACK(+[](WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*,
                                        gpointer p) -> gboolean {
                             return static_cast<GtkWebView*>(p)->baglamMenusu_ ? FALSE : TRUE;
                         }),
                         this);
        // WebKitGTK has no status bar, zoom control or browser accelerators of its
        // own; swipe navigation is what the lock-down has to switch off here.
        if (s.masaustuKilidi && !s.gelistiriciKipi)
            webkit_settings_set_enable_back_forward_navigation_gestures(ayarlar, FALSE);
        GdkRGBA arka{0x0B / 255.0, 0x11 / 255.0, 0x20 / 255.0, 1.0};
        webkit_web_view_set_background_color(gorunum_, &arka);
    }

    // Only web addresses fail for want of a network; the page of our own replaces
    // WebKit's once the failed load has ended.
    gboolean yuklenemedi(const gchar* adres, const GError* hata)
    {
        const auto neden = yuklemeHatasi(hata);
        if (!neden || !adres || !(g_str_has_prefix(adres, "http://") || g_str_has_prefix(adres, "https://")))
            return FALSE;
        Dispatch([this, adres = std::string(adres), neden = *neden] { yuklenemedi_(adres, neden); });
        return TRUE;
    }

    // A page asked for a new window: the same rule as on Windows.
    GtkWidget* yeniPencere(WebKitNavigationAction* eylem)
    {
        if (!yeniPencereKurali_) return nullptr;
        const char* adres = webkit_uri_request_get_uri(webkit_navigation_action_get_request(eylem));
        const char* belge = webkit_web_view_get_uri(gorunum_);
        switch (yeniPencereKurali_(adres ? adres : "", belge ? belge : "")) {
        case YeniPencere::Burada:
            if (adres) webkit_web_view_load_uri(gorunum_, adres);
            return nullptr;
        case YeniPencere::Disarida:
            return nullptr;
        case YeniPencere::Ayri:
            return ayriPencere();
        }
        return nullptr;
    }

    // A program window of its own for a document that exists only in the page
    // (a print or PDF preview), with the application's title and this window's
    // icon. It goes when this window goes.
    GtkWidget* ayriPencere()
    {
        // WebKit gives a window that a page opens the opener's user content (our
        // bridge and bindings) whatever manager it is made with, so the window
        // is fenced instead: it shows only documents of the page's own making.
        GtkWidget* yeni = webkit_web_view_new_with_related_view(gorunum_);
        g_signal_connect(yeni, "decide-policy", G_CALLBACK(+[](WebKitWebView* v, WebKitPolicyDecision* karar,
                                                               WebKitPolicyDecisionType tur, gpointer p) -> gboolean {
                             if (tur != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
                             return static_cast<GtkWebView*>(p)->onizlemeGezintisi(
                                 v, WEBKIT_NAVIGATION_POLICY_DECISION(karar));
                         }), this);
        GtkWidget* pencere = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_title(GTK_WINDOW(pencere), uygulamaBasligi_.c_str());
        if (GdkPixbuf* simge = gtk_window_get_icon(GTK_WINDOW(pencere_))) gtk_window_set_icon(GTK_WINDOW(pencere), simge);
        gtk_window_set_default_size(GTK_WINDOW(pencere), 900, 700);
        gtk_container_add(GTK_CONTAINER(pencere), yeni);
        g_signal_connect_swapped(yeni, "ready-to-show", G_CALLBACK(gtk_widget_show_all), pencere);
        g_signal_connect_swapped(yeni, "close", G_CALLBACK(gtk_widget_destroy), pencere);
        ayrilar_.push_back(pencere);
        g_signal_connect(pencere, "destroy", G_CALLBACK(+[](GtkWidget* w, gpointer p) {
                             std::erase(static_cast<GtkWebView*>(p)->ayrilar_, w);
                         }), this);
        return yeni;
    }

    // A preview window loads only about:, blob: and data: documents; any other
    // address goes where the link rule sends it, never into the preview.
    gboolean onizlemeGezintisi(WebKitWebView* onizleme, WebKitNavigationPolicyDecision* karar)
    {
        WebKitNavigationAction* eylem = webkit_navigation_policy_decision_get_navigation_action(karar);
        const char* adres = webkit_uri_request_get_uri(webkit_navigation_action_get_request(eylem));
        const char* belge = webkit_web_view_get_uri(onizleme);
        const YeniPencere yer = yeniPencereKurali_(adres ? adres : "", belge ? belge : "");
        if (yer == YeniPencere::Ayri) return FALSE;
        webkit_policy_decision_ignore(WEBKIT_POLICY_DECISION(karar));
        if (yer == YeniPencere::Burada && adres) webkit_web_view_load_uri(gorunum_, adres);
        return TRUE;
    }

    GtkWidget* pencere_ = nullptr;
    WebKitWebView* gorunum_ = nullptr;
    std::function<YeniPencere(const std::string&, const std::string&)> yeniPencereKurali_;
    std::function<void(const std::string&, YuklemeHatasi)> yuklenemedi_;
    std::function<bool()> kapanirken_;
    std::function<void()> ilkGosterim_;   // until the window has been shown
    GMainLoop* dongu_ = nullptr;
    std::shared_ptr<Kuyruk> kuyruk_;
    std::optional<std::pair<int, int>> ortalanan_;   // the size asked for a centred window
    std::pair<int, int> enAz_{0, 0};
    std::pair<int, int> enCok_{0, 0};
    std::string uygulamaBasligi_;
    std::optional<std::pair<double, double>> kagit_;   // of baskiKagidi, in mm
    std::vector<GtkWidget*> ayrilar_;   // windows opened by ayriPencere, still open
    bool baglamMenusu_ = true;
    bool yokEdildi_ = false;
};

}  // namespace

std::unique_ptr<WebView> NewWithOptions(const PencereSecenekleri& secenekler, std::string* neden)
{
    if (!gdk_display_get_default()) {
        std::fprintf(stderr, "Error creating window: no display\n");
        if (neden) *neden = "Program penceresi açılamadı: ekran bulunamadı.";
        return nullptr;
    }
    return std::make_unique<GtkWebView>(secenekler);
}

}  // namespace tanzo::platform
