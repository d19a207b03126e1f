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
  const texts = {
    open: 'Ouvrir une leçon',
    title: 'Open a lesson',
  };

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
      window.location.search = '?picked';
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
      const shown = document.createElement('pre');
      shown.id = 'lesson-errors';
      shown.style.cssText = 'font:16px monospace;color:#f55;margin:1em;white-space:pre-wrap';
      shown.textContent = errors.join('\n');
      document.getElementById('ended').hidden = true;
      document.getElementById('stage').appendChild(shown);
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
