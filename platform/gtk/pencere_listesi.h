// Live windows of the process and their last known placement, kept on the UI
// thread from GTK's events so that other threads can query them safely.
#pragma once

#include "platform/kayitlar.h"

#include <gtk/gtk.h>

namespace tanzo::platform {

void pencereKaydiEkle(GtkWindow* pencere);
void pencereKaydiSil(GtkWindow* pencere);
bool pencereKayitli(void* pencere);
bool kayitliYerlesim(void* pencere, yerlesim& kayit);
// Called on the UI thread after the program itself changed the placement.
void yerlesimTazele(GtkWindow* pencere);

}  // namespace tanzo::platform
