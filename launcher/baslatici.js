'use strict';

const $ = (id) => document.getElementById(id);
const KUR_METNI = 'Bu bilgisayara kur';

function secimKipi() {
  return document.body.classList.contains('kurulum');
}

let bilgiZamanlayici = null;

function bilgi(t) {
  const kutu = $('bilgi');
  kutu.textContent = t;
  kutu.hidden = false;
  clearTimeout(bilgiZamanlayici);
  bilgiZamanlayici = setTimeout(() => { kutu.hidden = true; }, 3500);
}

function ac(k) {
  tnUygulamaAc(k).catch(() => {});
  const satir = U.find((u) => u.anahtar === k);
  bilgi((satir ? satir.ad : k) + ' açılıyor…');
}

function kart(u) {
  const el = document.createElement('div');
  el.className = 'kart';
  el.tabIndex = 0;
  el.dataset.k = u.anahtar;

  const simge = document.createElement('img');
  simge.alt = '';
  simge.src = Object.hasOwn(S, u.anahtar) ? S[u.anahtar] : '';
  const metin = document.createElement('div');
  metin.className = 'metin';
  const ad = document.createElement('span');
  ad.className = 'ad';
  ad.textContent = u.ad;
  const aciklama = document.createElement('span');
  aciklama.className = 'aciklama';
  aciklama.textContent = u.aciklama;
  metin.append(ad, aciklama);
  const sec = document.createElement('input');
  sec.type = 'checkbox';
  sec.className = 'sec';
  sec.title = 'Masaüstüne kısayol';
  el.append(simge, metin, sec);

  el.addEventListener('click', (e) => {
    if (e.target === sec) return; // the checkbox toggles itself
    if (secimKipi()) sec.checked = !sec.checked;
    else ac(u.anahtar);
  });
  el.addEventListener('keydown', (e) => {
    if (e.key === 'Enter' && e.target === el) {
      e.preventDefault();
      ac(u.anahtar);
    }
  });
  return el;
}

function ciz(q) {
  const aranan = TN.kucuk(q);
  const gruplar = new Map();
  for (const u of U) {
    if (aranan !== '' && !TN.kucuk(u.ad + ' ' + u.aciklama).includes(aranan)) continue;
    if (!gruplar.has(u.grup)) gruplar.set(u.grup, []);
    gruplar.get(u.grup).push(u);
  }
  const liste = $('liste');
  liste.textContent = '';
  for (const [grup, satirlar] of gruplar) {
    const baslik = document.createElement('h2');
    baslik.className = 'grup';
    baslik.textContent = grup;
    const izgara = document.createElement('div');
    izgara.className = 'izgara';
    izgara.append(...satirlar.map(kart));
    liste.append(baslik, izgara);
  }
}

async function durum() {
  let d;
  try {
    d = await tnDurum();
  } catch {
    return;
  }
  const dugme = $('kurBtn');
  if (d && d.kurulu) {
    const rozet = $('durum');
    rozet.textContent = 'Kurulu · ' + d.surum;
    rozet.className = 'durum';
    $('durumMetin').textContent = $('durumMetin').dataset.kurulu;
    if (!dugme.disabled) dugme.textContent = 'Kısayolları güncelle';
  } else if (!dugme.disabled) {
    dugme.textContent = KUR_METNI;
  }
}

async function kurulumYap() {
  const dugme = $('kurBtn');
  const anahtarlar = [...$('liste').querySelectorAll('.kart')]
    .filter((el) => el.querySelector('.sec').checked)
    .map((el) => el.dataset.k);
  dugme.disabled = true;
  dugme.textContent = 'Kuruluyor…';
  try {
    const sonuc = await tnKur(anahtarlar);
    bilgi(sonuc && typeof sonuc.mesaj === 'string' ? sonuc.mesaj : '');
  } catch (hata) {
    bilgi(String(hata && hata.message ? hata.message : hata));
  } finally {
    dugme.disabled = false;
    durum();
  }
}

const ara = $('ara');
ara.addEventListener('input', () => ciz(ara.value));
ara.addEventListener('keydown', (e) => {
  if (e.key !== 'Enter') return;
  const ilk = $('liste').querySelector('.kart');
  if (ilk) ac(ilk.dataset.k);
});

$('secBtn').addEventListener('click', () => {
  const acik = document.body.classList.toggle('kurulum');
  $('secBtn').textContent = acik ? 'Seçimi bitir' : 'Masaüstü kısayolu seç';
});
$('kurBtn').addEventListener('click', kurulumYap);

$('logo').src = S.tanzo || '';
ciz('');
durum();
ara.focus();
