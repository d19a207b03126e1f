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
  // The page's own words, and of the help texts below the canvas (one a
  // language) the page's language's.  The other scripts of the page read
  // the language as the document's.
  const texts = {
    fr: { ended: 'KALVOREN est terminé.', help: 'Aide', switchLabel: 'Langue' },
    en: { ended: 'KALVOREN has ended.', help: 'Help', switchLabel: 'Language' },
  }[language];
  document.getElementById('ended').textContent = texts.ended;
  document.getElementById('help-title').textContent = texts.help;
  for (const help of document.querySelectorAll('#help pre')) help.hidden = help.lang !== language;

  const choice = document.createElement('select');
  choice.id = 'language';
  choice.setAttribute('aria-label', texts.switchLabel);
  for (const l of spoken) choice.add(new Option(names[l], l, false, l === language));
  choice.addEventListener('change', function () {
    const address = new URL(window.location.href);
    address.searchParams.set('lang', choice.value);
    window.location.assign(address.href);
  });
  Module.canvas.insertAdjacentElement('afterend', choice);
})();
