window.__msKabuk = true;
