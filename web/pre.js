// Runs before the game's main: the data folder lives in the browser's
// storage (IndexedDB), loaded before the game opens its save.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('hopscape-storage');
  FS.syncfs(true, function (err) {
    if (err) console.warn('hopscape: the saved game could not be read from the browser\'s storage', err);
    removeRunDependency('hopscape-storage');
  });
});
Module.onRuntimeInitialized = function () {
  Module.hopscapeRunning = true;
  const status = document.getElementById('status');
  if (status) status.remove();
};
