// The browser backend's JavaScript side (linked with --js-library): the canvas and its WebGL drawing, the
// page's events queued for the frame loop, texts set by the browser in its own fonts, and Web Audio. The C++
// side (BrowserPlatform, BrowserRenderer, BrowserFont, BrowserAudio) calls the farm_page_* functions; their
// contracts are in BrowserPage.h.
var LibraryFarmPage = {
  $farmPage: {
    canvas: null,
    gl: null,
    textures: [],  // by id; 0 is white
    freeIds: [],
    events: [],
    frameLoop: false,
    // The browser's own fonts: the desktop's IPA P Gothic where it is installed, else the phone's
    // Japanese-capable sans serif (the amounts' units are kanji).
    family: '"IPAPGothic", "Hiragino Sans", "Noto Sans CJK JP", "Noto Sans JP", ' +
            '"Yu Gothic", "Droid Sans Fallback", sans-serif',
    referenceSize: 100,
    lineRatio: 1.2,       // line height per font size
    ascentFraction: 0.8,  // baseline below the top, per line height
    measurer: null,
    advances: null,  // text -> advance at the reference size (Maps are made at the start: a library's
                     // objects are copied as text)
    textCanvas: null,
    textContext: null,
    audio: null,
    sounds: null,  // file -> decoded buffer

    push: function(kind, a, b, c, d) {
      farmPage.events.push([kind, a || 0, b || 0, c || 0, d || 0]);
    },

    runFrame: function(time, forced) {
      Module['_farm_frame'](time, forced ? 1 : 0);
    },

    canvasPixel: function(event) {
      var rect = farmPage.canvas.getBoundingClientRect();
      return [(event.clientX - rect.left) * farmPage.canvas.width / rect.width,
              (event.clientY - rect.top) * farmPage.canvas.height / rect.height];
    },

    fitCanvas: function() {
      var canvas = farmPage.canvas;
      var ratio = window.devicePixelRatio || 1;
      var width = Math.max(1, Math.round(canvas.clientWidth * ratio));
      var height = Math.max(1, Math.round(canvas.clientHeight * ratio));
      if (canvas.width === width && canvas.height === height) return false;
      canvas.width = width;
      canvas.height = height;
      return true;
    },

    measureFont: function() {
      var context = document.createElement('canvas').getContext('2d');
      context.font = farmPage.referenceSize + 'px ' + farmPage.family;
      var metrics = context.measureText('Mg\u4e07');
      var ascent = metrics.fontBoundingBoxAscent, descent = metrics.fontBoundingBoxDescent;
      if (ascent > 0 && descent >= 0) {
        farmPage.lineRatio = (ascent + descent) / farmPage.referenceSize;
        farmPage.ascentFraction = ascent / (ascent + descent);
      }
      farmPage.measurer = context;
      farmPage.textCanvas = document.createElement('canvas');
      farmPage.textContext = farmPage.textCanvas.getContext('2d');
    },

    fontFor: function(lineHeight) {
      return (lineHeight / farmPage.lineRatio) + 'px ' + farmPage.family;
    },

    makeProgram: function(gl) {
      var vertex = 'attribute vec2 position; attribute vec2 uv; attribute vec4 colour;' +
          'uniform vec2 canvas; varying vec2 vUv; varying vec4 vColour;' +
          'void main() { vUv = uv; vColour = colour;' +
          ' gl_Position = vec4(position.x / canvas.x * 2.0 - 1.0, 1.0 - position.y / canvas.y * 2.0, 0, 1); }';
      var fragment = 'precision mediump float; uniform sampler2D image; varying vec2 vUv; varying vec4 vColour;' +
          'void main() { gl_FragColor = texture2D(image, vUv) * vColour; }';
      var program = gl.createProgram();
      [[gl.VERTEX_SHADER, vertex], [gl.FRAGMENT_SHADER, fragment]].forEach(function(stage) {
        var shader = gl.createShader(stage[0]);
        gl.shaderSource(shader, stage[1]);
        gl.compileShader(shader);
        gl.attachShader(program, shader);
      });
      gl.bindAttribLocation(program, 0, 'position');
      gl.bindAttribLocation(program, 1, 'uv');
      gl.bindAttribLocation(program, 2, 'colour');
      gl.linkProgram(program);
      return program;
    },

    // Textures hold premultiplied alpha, as the vertices' colours do.
    newTexture: function(source, width, height, pixels) {
      var gl = farmPage.gl;
      var texture = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, texture);
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
      if (source) {
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, source);
      } else {
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
      }
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      var id = farmPage.freeIds.length ? farmPage.freeIds.pop() : farmPage.textures.length;
      farmPage.textures[id] = texture;
      return id;
    },

    // Browsers let a page sound only from a touch's handler; every sound file is decoded then.
    startAudio: function() {
      if (farmPage.audio) {
        if (farmPage.audio.state === 'suspended') farmPage.audio.resume();
        return;
      }
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      farmPage.audio = new Context();
      farmPage.audio.resume();
    },

    playBuffer: function(buffer, volume) {
      var audio = farmPage.audio;
      var source = audio.createBufferSource();
      var gain = audio.createGain();
      gain.gain.value = volume;
      source.buffer = buffer;
      source.connect(gain);
      gain.connect(audio.destination);
      source.start();
    },

    // A clip is decoded on its first play, and that play sounds once it is.
    sound: function(file) {
      var entry = farmPage.sounds.get(file);
      if (entry) return entry;
      entry = {buffer: null, pending: null};
      farmPage.sounds.set(file, entry);
      try {
        var bytes = FS.readFile(file);
        farmPage.audio.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length),
                                       function(buffer) {
                                         entry.buffer = buffer;
                                         if (entry.pending !== null) farmPage.playBuffer(buffer, entry.pending);
                                         entry.pending = null;
                                       },
                                       function() { console.warn('cannot decode the sound ' + file); });
      } catch (error) {
        console.warn('cannot read the sound ' + file + ': ' + error);
      }
      return entry;
    },

    listen: function() {
      var canvas = farmPage.canvas;
      var pointer = function(kind) {
        return function(event) {
          var mouse = event.pointerType === 'mouse';
          if (mouse && kind === 1 && event.button !== 0) return;
          // Some browsers (Safari) let sound start only from the end of a touch, others from its start.
          if (kind !== 2) farmPage.startAudio();
          if (kind === 1 && canvas.setPointerCapture) canvas.setPointerCapture(event.pointerId);
          var at = farmPage.canvasPixel(event);
          farmPage.push(kind, event.pointerId, at[0], at[1], mouse ? 1 : 0);
          event.preventDefault();
        };
      };
      canvas.addEventListener('pointerdown', pointer(1));
      canvas.addEventListener('pointermove', pointer(2));
      canvas.addEventListener('pointerup', pointer(3));
      canvas.addEventListener('pointercancel', function() { farmPage.push(4); });
      canvas.addEventListener('wheel', function(event) {
        var lines = event.deltaMode === 0 ? 100 : (event.deltaMode === 1 ? 3 : 1);
        farmPage.push(5, -event.deltaX / lines, -event.deltaY / lines);
        event.preventDefault();
      }, {passive: false});
      canvas.addEventListener('contextmenu', function(event) { event.preventDefault(); });
      window.addEventListener('keydown', function(event) {
        if (event.target !== document.body && event.target !== canvas) return;
        if (!event.repeat) farmPage.push(8, event.keyCode);
      });
      window.addEventListener('keyup', function(event) { farmPage.push(9, event.keyCode); });
      // A phone's Back is the history's back: the page keeps an entry of its own on top, put back at every
      // Back, so that Back stays in the game and closes what is open there, as Escape does.
      history.pushState({farmBack: true}, '');
      window.addEventListener('popstate', function() {
        history.pushState({farmBack: true}, '');
        farmPage.push(8, 27);
        farmPage.push(9, 27);
      });
      // A hidden page gets no animation frames: the frame that hears of it runs at once, so the game saves.
      var visibility = function(visible) {
        farmPage.push(6, visible ? 1 : 0);
        farmPage.runFrame(performance.now(), true);
      };
      document.addEventListener('visibilitychange', function() {
        visibility(document.visibilityState === 'visible');
      });
      window.addEventListener('pagehide', function() { visibility(false); });
      window.addEventListener('pageshow', function(event) { if (event.persisted) visibility(true); });
      var resized = function() { if (farmPage.fitCanvas()) farmPage.push(7); };
      window.addEventListener('resize', resized);
      if (window.visualViewport) window.visualViewport.addEventListener('resize', resized);
    },

    safeInsets: function() {
      var probe = document.getElementById('farm-safe-area');
      if (!probe) {
        probe = document.createElement('div');
        probe.id = 'farm-safe-area';
        probe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;' +
            'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) ' +
            'env(safe-area-inset-left)';
        document.body.appendChild(probe);
      }
      var style = getComputedStyle(probe);
      return [style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft].map(function(value) {
        return parseFloat(value) || 0;
      });
    },
  },

  farm_page_open: function() {
    var canvas = document.getElementById('canvas');
    if (!canvas) return false;
    farmPage.canvas = canvas;
    farmPage.advances = new Map();
    farmPage.sounds = new Map();
    farmPage.fitCanvas();
    var gl = canvas.getContext('webgl', {alpha: false, antialias: false, depth: false, stencil: false,
                                         premultipliedAlpha: true});
    if (!gl) return false;
    farmPage.gl = gl;
    var program = farmPage.makeProgram(gl);
    gl.useProgram(program);
    farmPage.canvasUniform = gl.getUniformLocation(program, 'canvas');
    farmPage.buffer = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, farmPage.buffer);
    gl.enableVertexAttribArray(0);
    gl.enableVertexAttribArray(1);
    gl.enableVertexAttribArray(2);
    gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 32, 0);
    gl.vertexAttribPointer(1, 2, gl.FLOAT, false, 32, 8);
    gl.vertexAttribPointer(2, 4, gl.FLOAT, false, 32, 16);
    gl.enable(gl.BLEND);
    gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
    farmPage.newTexture(null, 1, 1, new Uint8Array([255, 255, 255, 255]));
    farmPage.measureFont();
    farmPage.listen();
    return true;
  },

  farm_page_start_frames: function() {
    if (farmPage.frameLoop) return;
    farmPage.frameLoop = true;
    var tick = function(time) {
      farmPage.runFrame(time, false);
      requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  },

  farm_page_next_event: function(values) {
    var event = farmPage.events.shift();
    if (!event) return 0;
    for (var i = 0; i < 4; ++i) HEAPF32[(values >> 2) + i] = event[i + 1];
    return event[0];
  },

  farm_page_screen: function(values) {
    farmPage.fitCanvas();
    var canvas = farmPage.canvas;
    var scale = canvas.width / Math.max(canvas.clientWidth, 1);
    var insets = farmPage.safeInsets();
    var all = [canvas.width, canvas.height].concat(insets.map(function(inset) { return Math.round(inset * scale); }));
    for (var i = 0; i < 6; ++i) HEAP32[(values >> 2) + i] = all[i];
  },

  farm_page_sprite_texture: function(rgba, width, height) {
    return farmPage.newTexture(null, width, height, HEAPU8.subarray(rgba, rgba + width * height * 4));
  },

  farm_page_text_texture: function(text, lineHeight, size) {
    var words = UTF8ToString(text);
    var context = farmPage.textContext;
    context.font = farmPage.fontFor(lineHeight);
    // A pixel more each side: antialiased edges and italics lean past the advance.
    var width = Math.ceil(context.measureText(words).width) + 2;
    if (width <= 2 || lineHeight <= 0) return 0;
    var ascent = Math.round(lineHeight * farmPage.ascentFraction);
    farmPage.textCanvas.width = width;
    farmPage.textCanvas.height = lineHeight;
    context.font = farmPage.fontFor(lineHeight);  // a resized canvas forgets its state
    context.fillStyle = '#ffffff';
    context.textBaseline = 'alphabetic';
    context.fillText(words, 1, ascent);
    var id = farmPage.newTexture(farmPage.textCanvas);
    HEAP32[(size >> 2)] = width;
    HEAP32[(size >> 2) + 1] = lineHeight;
    HEAP32[(size >> 2) + 2] = ascent;
    return id;
  },

  farm_page_delete_texture: function(id) {
    if (id === 0 || !farmPage.textures[id]) return;
    farmPage.gl.deleteTexture(farmPage.textures[id]);
    farmPage.textures[id] = null;
    farmPage.freeIds.push(id);
  },

  farm_page_draw: function(vertices, vertexCount, batches, batchCount) {
    var gl = farmPage.gl, canvas = farmPage.canvas;
    gl.viewport(0, 0, canvas.width, canvas.height);
    gl.disable(gl.SCISSOR_TEST);
    gl.clearColor(0, 0, 0, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    if (vertexCount === 0) return;
    gl.enable(gl.SCISSOR_TEST);
    gl.uniform2f(farmPage.canvasUniform, canvas.width, canvas.height);
    gl.bufferData(gl.ARRAY_BUFFER, HEAPF32.subarray(vertices >> 2, (vertices >> 2) + vertexCount * 8),
                  gl.STREAM_DRAW);
    // A batch: texture, first vertex, vertex count, clip x, y, width, height (y down).
    var bound = -1;
    for (var i = 0; i < batchCount; ++i) {
      var at = (batches >> 2) + i * 7;
      var texture = HEAP32[at];
      if (texture !== bound) {
        gl.bindTexture(gl.TEXTURE_2D, farmPage.textures[texture]);
        bound = texture;
      }
      gl.scissor(HEAP32[at + 3], canvas.height - HEAP32[at + 4] - HEAP32[at + 6], HEAP32[at + 5], HEAP32[at + 6]);
      gl.drawArrays(gl.TRIANGLES, HEAPU32[at + 1], HEAPU32[at + 2]);
    }
  },

  farm_page_text_advance: function(text, lineHeight) {
    var words = UTF8ToString(text);
    var advance = farmPage.advances.get(words);
    if (advance === undefined) {
      if (farmPage.advances.size > 4096) farmPage.advances.clear();
      advance = farmPage.measurer.measureText(words).width;
      farmPage.advances.set(words, advance);
    }
    return advance * lineHeight / (farmPage.referenceSize * farmPage.lineRatio);
  },

  farm_page_baseline_fraction: function() {
    return farmPage.ascentFraction;
  },

  farm_page_play_sound: function(file, volume) {
    var audio = farmPage.audio;
    if (!audio || audio.state !== 'running') return;
    var entry = farmPage.sound(UTF8ToString(file));
    if (entry.buffer) {
      farmPage.playBuffer(entry.buffer, volume);
    } else {
      entry.pending = volume;
    }
  },
};

autoAddDeps(LibraryFarmPage, '$farmPage');
mergeInto(LibraryManager.library, LibraryFarmPage);
