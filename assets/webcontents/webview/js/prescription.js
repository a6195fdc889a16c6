/*
 * The prescription form of the order and settings pages: fills the focus choices and the
 * values the app hands over, checks each value against its rule and sends the form with the
 * next link. With saveConfirms the header's save confirms the form as its button does.
 */
window.vesk.prescription = {
  start: function (settings) {
    'use strict';
    var api = vesk.VeskExternalInterface;
    var keys = ['leftSph', 'rightSph', 'leftCyl', 'rightCyl', 'leftPd', 'rightPd', 'leftAxis', 'rightAxis'];
    var rules = {};
    var nextHref = 'shopping/3_1';
    api.addListener(function (o) {
      if (o.validationRules && typeof o.validationRules === 'object') {
        rules = o.validationRules;
        var select = document.getElementById('focus');
        (Array.isArray(rules.focus) ? rules.focus : []).forEach(function (f) {
          var opt = document.createElement('option');
          opt.value = String(f.value);
          opt.textContent = String(f.name);
          select.appendChild(opt);
        });
      }
      if (o.showNextButton === false) {
        nextHref = 'shopping/setting';
        document.getElementById('next').textContent = '保存する';
      }
      keys.forEach(function (key) {
        if (typeof o[key] === 'string') document.getElementById(key).value = o[key];
      });
      if (typeof o.focus === 'string') document.getElementById('focus').value = o.focus;
    });
    function valid(input) {
      var rule = rules[input.getAttribute('data-rule')];
      if (!input.value || !rule) return true;
      var v = Number(input.value);
      return isFinite(v) && v >= rule.min && v <= rule.max;
    }
    document.getElementById('next').addEventListener('click', function () {
      var option = {};
      var bad = keys.filter(function (key) { return !valid(document.getElementById(key)); });
      if (bad.length) {
        document.getElementById('error').textContent = '入力できる範囲を超えている項目があります。';
        return;
      }
      keys.forEach(function (key) { option[key] = document.getElementById(key).value; });
      option.focus = document.getElementById('focus').value;
      api.send({ href: nextHref, option: option });
    });
    if (settings && settings.saveConfirms) {
      api.addListener(function (o) {
        if (o && o.type === 'save') document.getElementById('next').click();
      });
    }
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', api.ready);
    else api.ready();
  }
};
