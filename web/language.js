// The language of the program's texts in the page: ?lang=fr|en in the
// address, else the first of the browser's languages the program speaks,
// else French, its own.  The program reads it as KALVOREN_LANG, as on the
// desktop; the switch beside the canvas loads the page again in the other.
(function () {
  const spoken = ['fr', 'en'];
  const names = { fr: 'Français', en: 'English' };
  const primary = (tag) => String(tag || '').toLowerCase().split(/[-_]/)[0];
  const asked = new URLSearchParams(window.location.search).get('lang');
  const browser = (navigator.languages || [navigator.language]).map(primary).find((l) => spoken.includes(l));
  const language = spoken.includes(asked) ? asked : browser || 'fr';
  document.documentElement.lang = language;
  Module.preRun = (Module.preRun || []).concat(function () { ENV.KALVOREN_LANG = language; });
  // The page's own words; the help text below the canvas is the French one.
  if (language === 'en') {
    document.getElementById('ended').textContent = 'KALVOREN has ended.';
    document.getElementById('help-title').textContent = 'Help (in French)';
  }

  const choice = document.createElement('select');
  choice.id = 'language';
  choice.setAttribute('aria-label', language === 'fr' ? 'Langue' : 'Language');
  for (const l of spoken) choice.add(new Option(names[l], l, false, l === language));
  choice.addEventListener('change', function () {
    const address = new URL(window.location.href);
    address.searchParams.set('lang', choice.value);
    window.location.assign(address.href);
  });
  Module.canvas.insertAdjacentElement('afterend', choice);
})();
