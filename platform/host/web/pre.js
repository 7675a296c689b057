// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page's side of the web backend and host, run before the program:
// reads the URL parameters, loads the stored settings, and offers the calls
// the program makes (input queue and waiting, drawing, sound, storage, the
// scripted run's results). docs/web.md ("Page interface") describes what the
// page gives and gets; every hook on Module has a default here.

(function () {
  'use strict';

  var SettingsFolder = '/sumbee-settings';
  // The history of answers: stored apart from the settings, in an IndexedDB
  // database of its own, and loaded only after the first frame.
  var HistoryFolder = '/sumbee-history';
  // The history's database engine (SQLite) and report come in a second code
  // file, fetched after the first frame, with the PNG writer that only a
  // scripted run's screenshots use (see scripts/split-wasm.py).
  var HistoryCode = 'sumbee-history.wasm';
  // Every child's history file: the first child's, and "Shistory-ID.sqlite"
  // for the others; merged one by one, each into its own file.
  var ChildHistoryFile = /^\/sumbee-history\/Shistory(-[0-9]+)?\.sqlite$/;
  // The stored history, put here to be merged into this tab's before this
  // tab's is written back (another tab may have added answers to it).
  var StoredHistoryCopy = '/tmp/sumbee-stored-history.sqlite';
  // After a failed download of the history's code, it is tried again after
  // each of these waits; then the page says what the visit does not keep.
  var HistoryCodeWaitsMs = [2000, 5000, 10000, 20000, 30000];
  var ReportFile = '/tmp/sumbee-report.html';
  var AnswersFile = '/tmp/sumbee-answers.csv';
  var Width = 240;
  var Height = 320;
  // A sound that waited this long for the gesture that unlocks audio is no
  // longer the answer to anything the child did.
  var StaleSoundMs = 1000;

  var params = new URLSearchParams(location.search);
  var scripted = params.has('script');

  window.sumbeeShots = window.sumbeeShots || {};

  function appendToTranscript(line) {
    var pre = document.getElementById('transcript');
    if (pre) pre.textContent += line + '\n';
  }

  function toBase64(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }

  var defaults = {
    sumbeeTranscript: function (line) {
      console.log(line);
      appendToTranscript(line);
    },
    sumbeeError: function (line) {
      console.error(line);
      appendToTranscript(line);
    },
    sumbeeShot: function (name, png) {
      window.sumbeeShots[name] = 'data:image/png;base64,' + toBase64(png);
    },
    sumbeeExit: function (code) {
      document.body.dataset.sumbeeExit = String(code);
    },
    sumbeeFrame: function (count) {
      document.body.dataset.sumbeeFrames = String(count);
    },
    // `retry`, when given, tries again what failed.
    sumbeeNotice: function (what, retry) {
      console.warn('sumbee: ' + what);
    },
    // What a notice said is no longer so.
    sumbeeNoticeEnded: function (what) {
      console.info('sumbee: ' + what + ' is over');
    },
  };
  Object.keys(defaults).forEach(function (name) {
    if (typeof Module[name] !== 'function') Module[name] = defaults[name];
  });
  // The program's code or fonts that could not be downloaded: the program
  // cannot start, and the page offers to try again (loading it anew).
  var downloadFailed = function () {
    if (scripted || downloadFailed.told) return;
    downloadFailed.told = true;
    Module.sumbeeNotice('download-failed', function () { location.reload(); });
  };
  var pageOnAbort = Module.onAbort;
  Module.onAbort = function (what) {
    if (/wasm|fetch/i.test(String(what))) downloadFailed();
    if (typeof pageOnAbort === 'function') pageOnAbort(what);
  };
  // The font data's download reports its failure by an exception thrown in
  // its request's handler, and the code's download, when the request itself
  // fails, by a promise rejected with nobody to hear it.
  window.addEventListener('error', function (event) {
    if (/NetworkError for: |sumbee[^ ]*\.data/.test(String(event.message))) downloadFailed();
  });
  window.addEventListener('unhandledrejection', function (event) {
    if (!web.frames && event.reason instanceof TypeError && /fetch/i.test(String(event.reason))) downloadFailed();
  });
  Module.print = function (line) { Module.sumbeeTranscript(line); };
  Module.printErr = function (line) { Module.sumbeeError(line); };

  // Whether the program uses a key that types no character (the browser's
  // own use of it, moving focus or scrolling, is then held back).
  function knownKey(event) {
    var names = Module.sumbeeWeb.keyNames;
    return !!names && names.indexOf(event.key) >= 0;
  }

  // The one character a key press types, as a code point, or 0.
  function typedCodePoint(event) {
    if (event.ctrlKey || event.metaKey || event.altKey) return 0;
    var key = event.key || '';
    if (key.length === 0 || key.length > 2) return 0;
    var codePoint = key.codePointAt(0);
    return String.fromCodePoint(codePoint) === key ? codePoint : 0;
  }

  var audioMade;
  var audioPromise = new Promise(function (resolve) { audioMade = resolve; });

  var web = Module.sumbeeWeb = {
    audioPromise: audioPromise,
    audioMade: audioMade,
    unlockScheduled: false,
    queue: [],
    waiter: null,
    timer: 0,
    canvas: null,
    context: null,
    frames: 0,
    audio: null,
    sounds: {},
    soundGeneration: 0,
    playing: null,
    // Sounds asked for that have not ended or been dropped yet.
    soundsPending: 0,
    storageReady: false,
    storageWarned: false,
    syncing: false,
    syncAgain: false,
    // The stored folders (stored-folders.js): settings, and once loaded, history.
    settings: null,
    history: null,
    // Another tab took the storage over: this one takes no more input.
    paused: false,
    historyState: 'waiting',  // then 'loading' and 'loaded' (or 'unavailable')
    historyCode: null,  // a promise: the history's code is in place (true) or not (false)
    historyCodeReady: false,
    historyFolderReady: false,

    // The text of a URL parameter for the program: 0 the script, 1 the
    // settings bytes, 2 the language; 3 is the browser's preferred languages,
    // comma-separated. Null when absent.
    parameter: function (which) {
      if (which === 3) {
        var languages = navigator.languages && navigator.languages.length ? navigator.languages
                                                                          : [navigator.language || ''];
        return languages.join(',');
      }
      var name = ['script', 'settings', 'lang', null, 'child'][which];
      return params.has(name) ? params.get(name) : null;
    },

    wake: function () {
      var resolve = this.waiter;
      if (!resolve) return;
      this.waiter = null;
      if (this.timer) clearTimeout(this.timer);
      this.timer = 0;
      resolve();
    },

    // Has the program draw its windows again, as after an input event: a
    // call from the page changed what they show.
    redrawWanted: false,
    redraw: function () {
      this.redrawWanted = true;
      this.wake();
    },

    // Resolves on the next input event, or after `ms` milliseconds unless
    // `ms` is negative. No other timer runs while the program waits.
    wait: function (ms) {
      var self = this;
      return new Promise(function (resolve) {
        if (self.queue.length) {
          resolve();
          return;
        }
        self.waiter = resolve;
        if (ms >= 0) {
          self.timer = setTimeout(function () {
            self.timer = 0;
            self.wake();
          }, ms);
        }
      });
    },

    // The numbers of the input event kinds, which the program tells.
    kinds: null,
    // The names of the keys the program uses beside letters and digits.
    keyNames: null,

    // Queues an event; its kind is one of the names in `kinds`.
    push: function (event) {
      if (this.paused) return;
      var last = this.queue[this.queue.length - 1];
      // Only the latest of several moves waiting matters.
      if (event.kind === 'stylusMove' && last && last.kind === 'stylusMove')
        this.queue[this.queue.length - 1] = event;
      else
        this.queue.push(event);
      this.wake();
    },

    // Hands the program the oldest event: its fields, and a key's name and
    // place as the browser gives them, which the program maps.
    nextEvent: function (fields, key, code, nameSize) {
      var event = this.queue.shift();
      if (!event) return 0;
      var at = fields >> 2;
      HEAP32[at] = this.kinds[event.kind];
      HEAP32[at + 1] = event.x || 0;
      HEAP32[at + 2] = event.y || 0;
      HEAP32[at + 3] = event.ch || 0;
      HEAP32[at + 4] = event.ctrl ? 1 : 0;
      HEAP32[at + 5] = event.shift ? 1 : 0;
      stringToUTF8(event.key || '', key, nameSize);
      stringToUTF8(event.code || '', code, nameSize);
      return 1;
    },

    findCanvas: function () {
      if (!this.canvas) {
        this.canvas = document.getElementById('screen');
        if (!this.canvas) return null;
        if (this.canvas.width !== Width) this.canvas.width = Width;
        if (this.canvas.height !== Height) this.canvas.height = Height;
        this.context = this.canvas.getContext('2d');
      }
      return this.canvas;
    },

    // Starts listening to the canvas and the keyboard: the interactive run.
    attach: function () {
      var self = this;
      var canvas = this.findCanvas();
      var active = null;
      if (canvas) {
        canvas.style.touchAction = 'none';
        var screenPoint = function (event) {
          var rect = canvas.getBoundingClientRect();
          var x = Math.floor((event.clientX - rect.left) * Width / Math.max(rect.width, 1));
          var y = Math.floor((event.clientY - rect.top) * Height / Math.max(rect.height, 1));
          return {
            x: Math.min(Math.max(x, 0), Width - 1),
            y: Math.min(Math.max(y, 0), Height - 1),
          };
        };
        var stylus = function (kind, event) {
          var point = screenPoint(event);
          self.push({ kind: kind, x: point.x, y: point.y, ctrl: event.ctrlKey, shift: event.shiftKey });
          event.preventDefault();
        };
        canvas.addEventListener('pointerdown', function (event) {
          if (active !== null || (event.pointerType === 'mouse' && event.button !== 0)) return;
          active = event.pointerId;
          try {
            canvas.setPointerCapture(event.pointerId);
          } catch (e) {
            // The pointer went before it could be captured; its up still comes.
          }
          stylus('stylusDown', event);
        });
        canvas.addEventListener('pointermove', function (event) {
          if (event.pointerId === active) stylus('stylusMove', event);
        });
        var release = function (event) {
          if (event.pointerId !== active) return;
          active = null;
          stylus('stylusUp', event);
        };
        canvas.addEventListener('pointerup', release);
        canvas.addEventListener('pointercancel', release);
        canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
        // Listeners of their own, added after the input's: the program
        // answers the event (in the promise jobs run between two listeners)
        // before audio is started.
        canvas.addEventListener('pointerdown', function () { self.unlockAudio(); });
        canvas.addEventListener('pointerup', function () { self.unlockAudio(); });
      }
      window.addEventListener('keydown', function (event) {
        var target = event.target;
        if (target && /^(INPUT|TEXTAREA|SELECT)$/.test(target.tagName)) return;
        var codePoint = typedCodePoint(event);
        self.push({ kind: 'keyDown', key: event.key, code: event.code, ctrl: event.ctrlKey, shift: event.shiftKey });
        if (codePoint) self.push({ kind: 'character', ch: codePoint, ctrl: event.ctrlKey, shift: event.shiftKey });
        if (!event.metaKey && !event.altKey && !event.ctrlKey && (codePoint || knownKey(event)))
          event.preventDefault();
      });
      window.addEventListener('keydown', function () { self.unlockAudio(); });
      window.addEventListener('pagehide', function () { self.persist(); });
    },

    present: function (pixels, width, height) {
      if (!this.findCanvas() || !this.context) return;
      var bytes = new Uint8ClampedArray(HEAPU8.subarray(pixels, pixels + width * height * 4));
      this.context.putImageData(new ImageData(bytes, width, height), 0, 0);
      Module.sumbeeFrame(++this.frames);
      if (this.frames === 1 && !scripted) {
        var self = this;
        setTimeout(function () { self.loadHistory(); }, 0);
      }
    },

    // Fetches and compiles the history's code file; a failed attempt is
    // forgotten, so that the next one fetches again.
    fetchHistoryCode: function () {
      if (this.historyCodeCompiled) return this.historyCodeCompiled;
      var self = this;
      var url = locateFile(HistoryCode);
      var plain = function () {
        return fetch(url).then(function (response) {
          if (!response.ok) throw new Error(url + ': ' + response.status);
          return response.arrayBuffer();
        }).then(function (bytes) { return WebAssembly.compile(bytes); });
      };
      // Compiled while it downloads when the server names it application/wasm.
      var compiled = WebAssembly.compileStreaming ? WebAssembly.compileStreaming(fetch(url)).catch(plain) : plain();
      this.historyCodeCompiled = compiled.catch(function (error) {
        self.historyCodeCompiled = null;
        throw error;
      });
      return this.historyCodeCompiled;
    },
    // Puts the history's code beside the running program: a promise, true
    // once it is in place. The interactive run tries again after each of
    // `waits` (a failure shows a sentence with a way to try at once) and
    // resolves false only when the last try failed; a scripted run tries once.
    placeHistoryCode: function (waits) {
      if (this.historyCode) return this.historyCode;
      var self = this;
      waits = waits || [];
      var attempt = function (tried) {
        return self.fetchHistoryCode().then(function (code) {
          // Its functions take their places in the program's function table.
          new WebAssembly.Instance(code, { primary: Module['asm'] });
          self.historyCodeReady = true;
          return true;
        }).catch(function (error) {
          Module.sumbeeError('sumbee: the history\'s code could not be downloaded: ' + error);
          if (tried >= waits.length) return false;
          Module.sumbeeNotice('history-download-failed', function () { self.retryHistoryCode(); });
          return new Promise(function (resolve) {
            self.historyRetry = function () {
              self.historyRetry = null;
              clearTimeout(timer);
              resolve(attempt(tried + 1));
            };
            var timer = setTimeout(self.historyRetry, waits[tried]);
          });
        });
      };
      this.historyCode = attempt(0).then(function (placed) {
        if (!placed) self.historyCode = null;
        return placed;
      });
      return this.historyCode;
    },
    // "Try again": at once rather than after the wait, or after the last
    // wait has passed.
    retryHistoryCode: function () {
      if (this.historyRetry) this.historyRetry();
      else if (!this.historyCode && !this.historyCodeReady) this.placeHistoryCodeForVisit();
    },
    placeHistoryCodeForVisit: function () {
      var self = this;
      this.placeHistoryCode(HistoryCodeWaitsMs).then(function (placed) {
        if (placed) {
          self.historyArrived();
          return;
        }
        self.historyState = 'unavailable';
        // Only now are the answers kept meanwhile lost for good (unless a
        // later try brings the code).
        Module.sumbeeNotice('history-unavailable', function () { self.retryHistoryCode(); });
      });
    },

    // Brings the stored history into its folder and the history's code into
    // place, then tells the program, which opens the history at the next
    // answer and writes the answers given meanwhile. Without storage the
    // history lives in memory for this visit; without its code nothing is
    // recorded.
    loadHistory: function () {
      if (this.historyState !== 'waiting') return;
      this.historyState = 'loading';
      var self = this;
      var loaded = function () {
        self.historyFolderReady = true;
        self.historyArrived();
      };
      FS.mkdir(HistoryFolder);
      if (!this.storageReady) {
        loaded();
      } else {
        var folder = new SumbeeStoredFolder(HistoryFolder, this.folderHooks({
          merges: function (path) { return ChildHistoryFile.test(path); },
          merge: function (path, bytes) { return self.mergeStoredHistory(path, bytes); },
        }));
        folder.load().then(function () {
          self.history = folder;
          loaded();
        }, function (error) {
          Module.sumbeeError('sumbee: the stored history cannot be read: ' + error);
          loaded();
        });
      }
      this.placeHistoryCodeForVisit();
    },
    historyArrived: function () {
      if (!this.historyFolderReady || !this.historyCodeReady || this.historyState === 'loaded') return;
      if (this.historyState === 'unavailable') Module.sumbeeNoticeEnded('history-unavailable');
      this.historyState = 'loaded';
      Module.sumbeeNoticeEnded('history-download-failed');
      Module._sumbee_web_history_loaded();
      this.persist();
    },
    // Brings the stored copy of the history (another tab wrote it since this
    // one read it) into this tab's history; false when it could not.
    mergeStoredHistory: function (path, bytes) {
      if (!this.historyCodeReady) return false;
      FS.writeFile(StoredHistoryCopy, bytes);
      var merged = this.call('sumbee_web_merge_history_file', false, [path, StoredHistoryCopy]) === 0;
      FS.unlink(StoredHistoryCopy);
      return merged;
    },

    // What a stored folder reports, turned into the page's sentences.
    folderHooks: function (extra) {
      var self = this;
      var hooks = {
        closed: function () { self.pause(); },
        blocked: function () { Module.sumbeeNotice('storage-blocked'); },
        unblocked: function () { Module.sumbeeNoticeEnded('storage-blocked'); },
        setAside: function (count) {
          Module.sumbeeError('sumbee: ' + count + ' stored record(s) could not be read and were set aside');
          Module.sumbeeNotice('storage-set-aside');
        },
      };
      Object.keys(extra || {}).forEach(function (name) { hooks[name] = extra[name]; });
      return hooks;
    },

    // A newer page in another tab took the storage over: this tab writes
    // what it can no longer, and takes no more answers.
    pause: function () {
      if (this.paused) return;
      this.paused = true;
      this.queue.length = 0;
      Module.sumbeeNotice('storage-closed', function () { location.reload(); });
    },

    // The parents' report as HTML, and every answer as CSV, made by the
    // program from its history; null when it could not make them. The first
    // export makes the device's id, a file of the history's folder: it is
    // stored at once, as the program may not wait again before the page goes.
    report: function () {
      if (!this.historyCodeReady || Module._sumbee_web_report() !== 0) return null;
      return FS.readFile(ReportFile, { encoding: 'utf8' });
    },
    answersCsv: function () {
      if (!this.historyCodeReady) return null;
      var code = Module._sumbee_web_export_csv();
      this.persist();
      return code === 0 ? FS.readFile(AnswersFile, { encoding: 'utf8' }) : null;
    },

    // The children (app/WebChildren.h): the list, each a {id, picture,
    // practising, label}; a picture as ImageData; a child's report and CSV
    // (null as above).
    children: function () {
      return this.call('sumbee_web_children', true, []).split('\n').filter(Boolean).map(function (line) {
        var fields = line.split('\t');
        return { id: Number(fields[0]), picture: Number(fields[1]), practising: fields[2] === '1',
                 label: fields.slice(3).join('\t') };
      });
    },
    childPictureCount: function () { return Module._sumbee_web_child_picture_count(); },
    childPicture: function (number) {
      var at = Module._sumbee_web_child_picture(number);
      if (!at) return null;
      var width = HEAPU32[at >> 2], height = HEAPU32[(at >> 2) + 1];
      return new ImageData(new Uint8ClampedArray(HEAPU8.slice(at + 8, at + 8 + width * height * 4)), width, height);
    },
    childReport: function (id) {
      if (!this.historyCodeReady || this.call('sumbee_web_child_report', false, [id, ReportFile]) !== 0) return null;
      return FS.readFile(ReportFile, { encoding: 'utf8' });
    },
    childCsv: function (id) {
      if (!this.historyCodeReady) return null;
      var code = this.call('sumbee_web_child_csv', false, [id, AnswersFile]);
      this.persist();
      return code === 0 ? FS.readFile(AnswersFile, { encoding: 'utf8' }) : null;
    },
    // Runs one of the children's changes: {code, said}, said holding the
    // lines the program printed (its own sentences, in its language). The
    // change is stored at once rather than when the program next waits.
    childTask: function (name, args) {
      var said = [];
      var transcript = Module.sumbeeTranscript, error = Module.sumbeeError;
      Module.sumbeeTranscript = Module.sumbeeError = function (line) { said.push(line); };
      var code;
      try {
        code = this.call(name, false, args);
      } finally {
        Module.sumbeeTranscript = transcript;
        Module.sumbeeError = error;
      }
      this.persist();
      // The program draws what the change changed (the picker, the bar).
      this.redraw();
      return { code: code, said: said };
    },

    // Calls a function the program exports for the page's scripts (the
    // language, the grown-ups' question): the arguments are numbers or text,
    // the result a number or, with returnsText, text. Nothing of it waits, so
    // the page may call while the program sleeps.
    call: function (name, returnsText, args) {
      var stack = stackSave();
      try {
        var values = args.map(function (arg) {
          if (typeof arg !== 'string') return arg;
          var size = lengthBytesUTF8(arg) + 1;
          var at = stackAlloc(size);
          stringToUTF8(arg, at, size);
          return at;
        });
        var result = Module['_' + name].apply(null, values);
        return returnsText ? UTF8ToString(result) : result;
      } finally {
        stackRestore(stack);
      }
    },

    // Makes the audio context, once: a promise of it (false: no Web Audio).
    audioContext: function () {
      if (this.audio === null) {
        var AudioContextClass = window.AudioContext || window.webkitAudioContext;
        try {
          this.audio = AudioContextClass ? new AudioContextClass() : false;
        } catch (e) {
          this.audio = false;
        }
        if (!this.audio) Module.sumbeeNotice('audio-unavailable');
        this.audioMade(this.audio);
      }
      return this.audio;
    },

    // Called in every gesture: browsers start audio only from one. Making
    // the context takes long (up to a few hundred milliseconds on a busy
    // machine), so where the browser keeps the gesture's activation for a
    // while (navigator.userActivation), that happens once the answer to the
    // gesture is on the screen; elsewhere in the gesture itself. Once a
    // gesture has started it, the context may be resumed later without one,
    // so it is suspended again at once unless a sound plays: a running
    // context keeps the audio output busy, which costs CPU even in silence.
    unlockAudio: function () {
      var self = this;
      var activation = navigator.userActivation;
      if (this.audio === null && activation) {
        // A touch's pointerdown does not activate the page; its pointerup does.
        if (!activation.isActive || this.unlockScheduled) return;
        this.unlockScheduled = true;
        requestAnimationFrame(function () {
          setTimeout(function () { self.startAudio(); }, 0);
        });
        return;
      }
      this.startAudio();
    },

    startAudio: function () {
      var self = this;
      var audio = this.audioContext();
      if (!audio || audio.state !== 'suspended') {
        this.quietAudio();
        return;
      }
      audio.resume().then(function () { self.quietAudio(); }, function () {});
    },

    // Suspends the audio context while no sound plays or waits to play.
    quietAudio: function () {
      var audio = this.audio;
      if (audio && this.soundsPending === 0 && audio.state === 'running') audio.suspend().catch(function () {});
    },

    soundDone: function () {
      if (this.soundsPending > 0) --this.soundsPending;
      this.quietAudio();
    },

    // Asked without making the audio context: a context made outside a
    // gesture only earns a warning.
    soundAvailable: function () {
      if (this.audio === null)
        return window.AudioContext || window.webkitAudioContext ? 1 : 0;
      return this.audio && this.audio.state !== 'closed' ? 1 : 0;
    },

    // Plays a WAVE file, replacing the sound playing. Before a gesture has
    // made the audio context, the sound waits for it.
    play: function (id, data, size) {
      if (this.audio === false) return;
      var self = this;
      var generation = ++this.soundGeneration;
      var requested = performance.now();
      this.stopSound();
      var key = id + ':' + size;
      var bytes = this.sounds[key] ? null : HEAPU8.slice(data, data + size).buffer;
      ++this.soundsPending;
      this.audioPromise.then(function (audio) {
        if (!audio) throw new Error('no audio');
        var decoded = self.sounds[key];
        if (!decoded) {
          decoded = self.sounds[key] = new Promise(function (resolve, reject) {
            audio.decodeAudioData(bytes, resolve, reject);
          });
        }
        // Always asked, even when running: a suspend asked for before may
        // not have taken effect yet, and the context handles the two in order.
        return Promise.all([decoded, audio.resume(), audio]);
      }).then(function (results) {
        var audio = results[2];
        if (generation !== self.soundGeneration || performance.now() - requested > StaleSoundMs) {
          self.soundDone();
          return;
        }
        var source = audio.createBufferSource();
        source.buffer = results[0];
        source.connect(audio.destination);
        source.onended = function () {
          if (self.playing === source) self.playing = null;
          self.soundDone();
        };
        source.start();
        self.playing = source;
      }).catch(function () {
        // Undecodable or never unlocked: the sound is skipped.
        self.soundDone();
      });
    },

    stopSound: function () {
      if (!this.playing) return;
      try {
        this.playing.stop();
      } catch (e) {
        // Already ended.
      }
      this.playing = null;
    },

    // Writes this tab's changes to the settings folder, and the history's,
    // back to the browser's storage (stored-folders.js).
    persist: function () {
      if (!this.storageReady || this.paused) return;
      if (this.syncing) {
        this.syncAgain = true;
        return;
      }
      var self = this;
      this.syncing = true;
      var folders = [this.settings, this.history].filter(function (folder) { return folder; });
      folders.reduce(function (done, folder) {
        return done.then(function () { return folder.store(); });
      }, Promise.resolve()).then(function () {
        if (self.storageWarned) {
          self.storageWarned = false;
          Module.sumbeeNoticeEnded('storage-unavailable');
        }
      }, function (error) {
        Module.sumbeeError('sumbee: the settings or the history could not be stored: ' + error);
        if (!self.storageWarned) {
          self.storageWarned = true;
          Module.sumbeeNotice('storage-unavailable');
        }
      }).then(function () {
        self.syncing = false;
        if (self.syncAgain) {
          self.syncAgain = false;
          self.persist();
        }
      });
    },
  };

  // Loads the stored settings before the program starts, while the program
  // itself still downloads and compiles (before the run, which waits for
  // both). A scripted run keeps its settings apart, in memory. Without usable
  // storage the folder stays in memory and the program starts from the
  // defaults.
  Module.preInit = [].concat(Module.preInit || []);
  Module.preInit.push(function () {
    if (scripted) {
      // A scripted run keeps its history from the first answer on: the
      // history's code downloads beside the program and is in place before
      // the run.
      web.fetchHistoryCode();
      Module.preRun = [].concat(Module.preRun || []);
      Module.preRun.push(function () {
        addRunDependency('sumbee-history-code');
        web.placeHistoryCode().then(function () { removeRunDependency('sumbee-history-code'); });
      });
      return;
    }
    FS.mkdir(SettingsFolder);
    var unavailable = function () {
      web.storageWarned = true;
      Module.sumbeeNotice('storage-unavailable');
    };
    var folder;
    try {
      if (typeof indexedDB === 'undefined' || !indexedDB) {
        unavailable();
        return;
      }
      folder = new SumbeeStoredFolder(SettingsFolder, web.folderHooks());
    } catch (e) {
      unavailable();
      return;
    }
    addRunDependency('sumbee-settings');
    var finish = function (ok) {
      web.storageReady = ok;
      if (ok) web.settings = folder;
      else unavailable();
      removeRunDependency('sumbee-settings');
    };
    try {
      folder.load().then(function () { finish(true); }, function (error) {
        Module.sumbeeError('sumbee: the stored settings cannot be read: ' + error);
        finish(false);
      });
    } catch (e) {
      finish(false);
    }
  });
})();
