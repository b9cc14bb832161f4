window.__msKabuk = true;
// The shared library of the offline pages: one global object, filled by the files that follow.
window.TN = {};
