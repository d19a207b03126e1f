// Lessons in the page: an "Open a lesson" file picker, and ?lesson=NAME for
// one of the example lessons served beside the page (lessons/NAME.txt).
// The program reads the lesson from its own file system, as --lesson FILE:
// a wrong line is shown in the page, and nothing is played.  A file picked
// is kept for the tab (sessionStorage) and the page loaded again with it,
// since the program reads its lesson before its window opens.
(function () {
  const kPickedKey = 'kalvoren-lesson';
  const kFolder = '/lesson';
  const kExampleName = /^[a-z0-9-]+$/;
  // The page's words in its language (web/language.js chooses it).
  const texts = {
    fr: {
      open: 'Ouvrir une leçon',
      title: 'Jouer une leçon écrite dans un fichier texte',
      notPlayed: "La leçon n'est pas jouée :",
    },
    en: {
      open: 'Open a lesson',
      title: 'Play a lesson written in a text file',
      notPlayed: 'The lesson is not played:',
    },
  }[document.documentElement.lang];

  const params = new URLSearchParams(window.location.search);
  const picked = params.has('picked') ? JSON.parse(sessionStorage.getItem(kPickedKey) || 'null') : null;
  const example = params.get('lesson');

  function addPicker() {
    const label = document.createElement('label');
    label.id = 'lesson-picker';
    label.title = texts.title;
    label.textContent = texts.open + ' ';
    label.style.cssText = 'position:absolute;top:4px;left:4px;font:13px monospace;color:#ccc;z-index:1';
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = '.txt,text/plain';
    input.addEventListener('change', async function () {
      const file = input.files[0];
      if (!file) return;
      const bytes = new Uint8Array(await file.arrayBuffer());
      let binary = '';
      for (let i = 0; i < bytes.length; ++i) binary += String.fromCharCode(bytes[i]);
      sessionStorage.setItem(kPickedKey, JSON.stringify({ name: file.name, data: btoa(binary) }));
      // The page again in its language, with the file picked.
      const address = new URL(window.location.href);
      address.searchParams.delete('lesson');
      address.searchParams.set('picked', '');
      window.location.assign(address.href);
    });
    label.appendChild(input);
    document.body.appendChild(label);
  }

  // The program's error lines, shown in the page once it ends without
  // having played anything.
  function showErrorsAtExit() {
    const errors = [];
    const print = Module.printErr || console.error.bind(console);
    Module.printErr = function (line) {
      errors.push(line);
      print(line);
    };
    const onExit = Module.onExit;
    Module.onExit = function (status) {
      if (onExit) onExit(status);
      if (status === 0 || errors.length === 0) return;
      const heading = document.createElement('h2');
      heading.id = 'lesson-not-played';
      heading.style.cssText = 'font:18px monospace;color:#fff;margin:1em 1em 0';
      heading.textContent = texts.notPlayed;
      const shown = document.createElement('pre');
      shown.id = 'lesson-errors';
      shown.style.cssText = 'font:16px monospace;color:#f55;margin:1em;white-space:pre-wrap';
      shown.textContent = errors.join('\n');
      const failure = document.createElement('div');
      failure.append(heading, shown);
      document.getElementById('ended').hidden = true;
      document.getElementById('stage').appendChild(failure);
    };
  }

  // The lesson's bytes written as FILE in the program's file system before
  // it starts, and --lesson FILE on its command line.
  function playLesson(name, load) {
    Module.arguments = ['--lesson', name];
    Module.preRun = Module.preRun || [];
    Module.preRun.push(function () {
      addRunDependency('lesson');
      FS.mkdir(kFolder);
      FS.chdir(kFolder);
      load().then(function (bytes) {
        if (bytes !== null) FS.writeFile(name, bytes);
        removeRunDependency('lesson');
      });
    });
    showErrorsAtExit();
  }

  addPicker();
  if (picked !== null) {
    playLesson(picked.name, async () => Uint8Array.from(atob(picked.data), (c) => c.charCodeAt(0)));
  } else if (example !== null) {
    const name = example.replace(/\.txt$/, '') + '.txt';
    playLesson(name, async function () {
      if (!kExampleName.test(example.replace(/\.txt$/, ''))) return null;
      const response = await fetch('lessons/' + name).catch(() => null);
      if (response === null || !response.ok) return null;
      return new Uint8Array(await response.arrayBuffer());
    });
  }
})();
