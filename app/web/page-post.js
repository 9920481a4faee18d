// After the program (--post-js): what the page offers besides the canvas. window.idlefarm is a small
// read-only view of the game for tests and benchmarks (status, interface, the frames' work times, the
// benchmark's plants), and the save's popup, opened by the interface's Save button, exports and imports the
// save text.
(function() {
  function call(name, text) {
    if (text === undefined) return UTF8ToString(Module['_' + name]());
    var size = lengthBytesUTF8(text) + 1;
    var buffer = Module['_malloc'](size);
    stringToUTF8(text, buffer, size);
    try {
      return UTF8ToString(Module['_' + name](buffer));
    } finally {
      Module['_free'](buffer);
    }
  }

  var view = {
    ready: false,
    // The headless report's keys: frames, savesWritten, coins, plants, totalAmounts, levels; and field,
    // the screen pixels (origin bottom left) of the plants.
    status: function() { return JSON.parse(call('farm_status')); },
    interface: function() { return JSON.parse(call('farm_interface')); },
    // The last 600 frames' work in the game's frame function: frames, mean, p50, p95 and max in
    // milliseconds, and drawCalls {mean, max} a frame.
    frameStats: function() { return JSON.parse(call('farm_frame_stats')); },
    storedSaves: function() { return Module.farmStoredSaves; },
    keepPlants: function(count) { Module['_farm_keep_plants'](count); },
    exportSave: function() { return call('farm_export_save'); },
    // '' when the save was replaced and the game reloaded from it; else why it was refused.
    importSave: function(text) { return call('farm_import_save', text); },
    firstFrameMilliseconds: null,
  };
  window.idlefarm = view;

  var element = function(id) { return document.getElementById(id); };
  var message = function(text, refused) {
    element('transfer-message').textContent = text;
    element('transfer-message').className = refused ? 'refused' : '';
  };

  function openTransfer() {
    element('transfer-text').value = '';
    message('', false);
    element('transfer').hidden = false;
  }
  Module.farmOpenSaveTransfer = openTransfer;

  function exportSave() {
    var text = view.exportSave();
    element('transfer-text').value = text;
    var copied = function() { message('The save is copied: keep it somewhere safe.', false); };
    var shown = function() {
      element('transfer-text').select();
      message('The save is in the box above: copy it and keep it somewhere safe.', false);
    };
    if (navigator.clipboard && window.isSecureContext) {
      navigator.clipboard.writeText(text).then(copied, shown);
    } else {
      shown();
    }
  }

  function downloadSave() {
    var text = view.exportSave();
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], {type: 'application/json'}));
    link.download = 'idlefarm-save-' + new Date().toISOString().slice(0, 10) + '.json';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 0);
    message('The save is downloaded as ' + link.download + '.', false);
  }

  function importSave(text) {
    if (!text.trim()) {
      message('Paste a save in the box, or choose a save file, first.', true);
      return;
    }
    var problem = view.importSave(text);
    if (problem) {
      message('This save was not imported, and your farm is as it was: ' + problem + '.', true);
      return;
    }
    element('transfer').hidden = true;
  }

  function listen() {
    element('transfer-export').addEventListener('click', exportSave);
    element('transfer-download').addEventListener('click', downloadSave);
    element('transfer-import').addEventListener('click', function() { importSave(element('transfer-text').value); });
    element('transfer-file').addEventListener('change', function(event) {
      var file = event.target.files[0];
      if (!file) return;
      file.text().then(function(text) {
        element('transfer-text').value = text;
        importSave(text);
      });
      event.target.value = '';
    });
    element('transfer-close').addEventListener('click', function() { element('transfer').hidden = true; });
  }

  // Offline after the first visit, where the page is a secure context (https, or localhost). Only once the
  // game has started: the worker caches every file, and the page's own downloads of the wasm and the data are
  // finished by then, so the worker's requests find them in the browser's cache instead of fetching them again.
  function registerServiceWorker() {
    if ('serviceWorker' in navigator && window.isSecureContext) navigator.serviceWorker.register('sw.js');
  }

  Module.postRun = Module.postRun || [];
  Module.postRun.push(function() {
    view.ready = true;
    element('loading').hidden = true;
    listen();
    // The program's first frame runs in the next animation frame, before this one: time from the navigation.
    requestAnimationFrame(function() { view.firstFrameMilliseconds = performance.now(); });
    registerServiceWorker();
  });

  // Ask the browser not to clear the save when it runs short of room.
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist();
})();
